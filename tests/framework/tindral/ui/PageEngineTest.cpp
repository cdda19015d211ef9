// The page engine: script lines and the elements they make, where the moving cursor puts
// them and the height the page uses; the traps of the format; word-wrap; links; images,
// image rows and their spacing.

#include "PageWorld.h"

#include "framework/tindral/ui/Link.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace engine;
using test::PageWorld;
namespace U = Quarnel::Tindral::UI;

namespace {

// What one element should be. Positions are centres on a 400 × 300 page, whose top edge
// is at y 150; `align` places x by the element's own width as the page engine does.
struct Want {
    std::string name;
    float x = 0, y = 0;
    Color color = Color::White();
    char align = 'm';  // m: x as given; l / r: x - 200 + w/2 + b / x + 200 - w/2 - b
    // Half of textBorders in whole numbers, as the border is shared by two sides: 11 and 10 both
    // give 5.
    float border = 0;
    float scale = 1;
};

// The elements are listed in the order in which the script makes them.
struct Case {
    std::string script;
    std::vector<Want> elements;
    // What the run returns: the height the cursor has used, with the gaps and the y+= moves.
    float total;
};

// Cases in terms of h, the height of a line of 32-pixel text, and l = 1, the line gap.
std::vector<Case> Cases(float h) {
    // A line's centre lies one step below the cursor, and the cursor then moves another step to
    // the line's end. The second line's centre is therefore 3 steps down and two lines use 4
    // steps, which is 2 * (h + 2).
    const float top = 150, step = h / 2 + 1;  // half a line and a gap
    // Three components leave the alpha alone: on the white start this red has alpha 1, but after
    // "1,0,0,0.5" the line "0,1,0" gives (0, 1, 0, 0.5).
    const Color red(1, 0, 0, 1);
    // Moves are multiplied by the scale in force on their own line: "scale=2" before "x=10" gives
    // 20, after it 10, and y+=50 at scale 2 moves by 100 even if the scale then returns to 1. The
    // line gap scales too, hence 2 * h + 4. "y=0" moves the cursor to the page's middle without
    // changing the total, and "verticalSpacing=True" switches spacing off because only "true" in
    // small letters counts as true.
    return {
        {"text=Hello", {{"Hello", 0, top - step}}, h + 2},
        // keys are taken as written: "x " is no key
        {"x = 10\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
        {"x =10\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
        {"scale=2\nx=10\ntext=Hello", {{"Hello", 20, top - (h + 2), Color::White(), 'm', 0, 2}}, 2 * h + 4},
        {"x=10\nscale=2\ntext=Hello", {{"Hello", 10, top - (h + 2), Color::White(), 'm', 0, 2}}, 2 * h + 4},
        {"text=A|B", {{"A", 0, top - step}, {"B", 0, top - 3 * step}}, 2 * (h + 2)},
        {"text=A\\nB", {{"A", 0, top - step}, {"B", 0, top - 3 * step}}, 2 * (h + 2)},
        {"text=Hello\ntext=World", {{"Hello", 0, top - step}, {"World", 0, top - 3 * step}}, 2 * (h + 2)},
        // more than one "=", unknown keys, lines without "=": ignored
        {"text=a=b", {}, 0},
        {"txet=Hello\nText=Hello\nHello", {}, 0},
        {"textColor=1,0,0\ntext=Hello", {{"Hello", 0, top - step, red}}, h + 2},
        {"textColor=1,0,0,0.5\ntextColor=0,1,0\ntext=Hello",
         {{"Hello", 0, top - step, Color(0, 1, 0, 0.5f)}},
         h + 2},
        {"textColor=1,0\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
        {"textColor=1,0,0,1,1\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
        {"y+=50\ntext=Hello", {{"Hello", 0, top - 50 - step}}, 50 + h + 2},
        {"scale=2\ny+=50\nscale=1\ntext=Hello", {{"Hello", 0, top - 100 - step}}, 100 + h + 2},
        {"y=0\ntext=Hello", {{"Hello", 0, -step}}, h + 2},
        {"verticalSpacing=false\ntext=Hello\ntext=World", {{"Hello", 0, top}, {"World", 0, top}}, 0},
        {"verticalSpacing=True\ntext=Hello", {{"Hello", 0, top}}, 0},
        {"lineSpacing=5\ntext=Hello", {{"Hello", 0, top - (h / 2 + 5)}}, h + 10},
        {"textAlignment=left\ntext=Hello", {{"Hello", 0, top - step, Color::White(), 'l'}}, h + 2},
        {"textAlignment=right\ntextBorders=11\ntext=Hello",
         {{"Hello", 0, top - step, Color::White(), 'r', 5}},
         h + 2},
        {"textAlignment=left\nx=30\ntextBorders=10\ntext=Hello",
         {{"Hello", 30, top - step, Color::White(), 'l', 5}},
         h + 2},
        // an alignment that is none of the three leaves the element at the page origin
        {"textAlignment=top\ntext=Hello", {{"Hello", 0, 0}}, h + 2},
        // reset: the settings go back, the font name, the cursor and the total stay
        {"textColor=1,0,0\nscale=3\nlineSpacing=4\ny+=40\nreset\ntext=Hello",
         {{"Hello", 0, top - 120 - step}},
         120 + h + 2},
        {"reset \ntextColor=1,0,0\nreset x\ntext=Hello", {{"Hello", 0, top - step, red}}, h + 2},
        // presets keep every setting, not the cursor
        {"textColor=0,0,1\nsaveSettings=3\ntextColor=1,0,0\nscale=2\nloadSettings=3\ntext=Hello",
         {{"Hello", 0, top - step, Color(0, 0, 1, 1)}},
         h + 2},
        {"saveSettings=0\ny+=20\nloadSettings=0\ntext=Hello", {{"Hello", 0, top - 20 - step}}, 20 + h + 2},
        {"textColor=1,0,0\nloadSettings=5\ntext=Hello", {{"Hello", 0, top - step, red}}, h + 2},
        {"saveSettings=16\ntextColor=1,0,0\nloadSettings=16\ntext=Hello",
         {{"Hello", 0, top - step, red}},
         h + 2},
        // the whole script is trimmed; a carriage return is a line break
        {"\n\n  text=Hello  \n\n", {{"Hello", 0, top - step}}, h + 2},
        {"textColor=1,0,0\r\ntext=Hello\r\n", {{"Hello", 0, top - step, red}}, h + 2},
        // an empty text line is as tall as a line
        {"text=", {{"", 0, top - step}}, h + 2},
        {"rotation=90\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
        // numbers that do not read make their line ignored
        {"x=ten\ny+=1,5\ntext=Hello", {{"Hello", 0, top - step}}, h + 2},
    };
}

void Check(PageWorld& w, const Case& c) {
    SCOPED_TRACE(c.script);
    const float total = w.Run(c.script);
    EXPECT_NEAR(total, c.total, 1e-3f);
    const auto elements = w.Elements();
    // The loop indexes both lists, so the counts must agree first. A failed ASSERT leaves only
    // this helper, and the caller goes on with the next case.
    ASSERT_EQ(elements.size(), c.elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const Want& want = c.elements[i];
        GameObject* e = elements[i];
        EXPECT_EQ(e->name(), want.name);
        // Text width depends on the font, so it is read from the element instead of being written
        // in the table.
        const float width = PageWorld::SizeOf(e).x;
        // The page runs from -200 to 200. A text 100 wide at the left with a border of 5 has its
        // centre at -200 + 50 + 5 = -145; on the right the signs turn round.
        const float x = want.align == 'l'   ? want.x - 200 + width / 2 + want.border
                        : want.align == 'r' ? want.x + 200 - width / 2 - want.border
                                            : want.x;
        EXPECT_NEAR(PageWorld::At(e).x, x, 1e-3f) << want.name;
        EXPECT_NEAR(PageWorld::At(e).y, want.y, 1e-3f) << want.name;
        // The scale sits on the transform and is the same on all three axes.
        EXPECT_EQ(e->transform()->localScale(), Vector3(want.scale)) << want.name;
        if (Text* t = PageWorld::TextOf(e)) {
            EXPECT_EQ(t->color, want.color) << want.name;
            EXPECT_FALSE(t->raycastTarget) << "plain text takes no pointer input";
        }
    }
}

}  // namespace

TEST(PageEngineTest, ScriptLinesMakeTheirElementsWhereTheCursorIs) {
    float h = 0;
    {
        // The probe's world must be gone before the cases make theirs, hence the inner block; only
        // the measured height leaves it.
        PageWorld probe;  // one world at a time
        h = probe.LineHeight();
    }
    // The expected positions are all built from h, so a height near 0 would make lines coincide
    // and let wrong layouts pass.
    ASSERT_GT(h, 30.f);
    for (const Case& c : Cases(h)) {
        // A new world for each case, because elements left from one case would be counted in the
        // next.
        PageWorld w;
        Check(w, c);
    }
}

TEST(PageEngineTest, TextElementsAreSizedCentredAndOverflowing) {
    PageWorld w;
    w.Run("fontSize=20\nrotation=90\ntext=Hello");
    Text* t = PageWorld::TextOf(w.Element(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fontSize, 20);
    EXPECT_EQ(t->alignment, TextAnchor::MiddleCenter);
    // With both directions set to overflow the Text neither wraps nor cuts by itself: line breaks
    // are decided by the page engine before the element is made.
    EXPECT_EQ(t->horizontalOverflow, HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->verticalOverflow, VerticalWrapMode::Overflow);
    // The element's box is just as large as its text, which is what lets the page place text by
    // its width at the left or right edge.
    EXPECT_NEAR(PageWorld::SizeOf(w.Element(0)).x, t->preferredWidth(), 1e-3f);
    EXPECT_NEAR(PageWorld::SizeOf(w.Element(0)).y, t->preferredHeight(), 1e-3f);
    // Rotation is given in degrees and turns about z; it changes neither the box above nor, as the
    // table's rotation case shows, the cursor.
    EXPECT_NEAR(w.Element(0)->transform()->localEulerAngles().z, 90, 1e-3f);
}

TEST(PageEngineTest, FontsComeFromTheBankByNameAndResetKeepsTheFont) {
    PageWorld w;
    // The handle is kept so that the fonts can be compared by identity, not by name.
    const auto body = test::AddFont(w.bank, "Body");
    LogCapture log;
    // Four texts for four states: a named font, the same font after a reset, a font that is not in
    // the bank, and an empty name.
    w.Run("font=Body\nfontSize=20\ntext=A\nreset\ntext=B\nfont=Nope\ntext=C\nfont=\ntext=D");
    ASSERT_EQ(w.Elements().size(), 4u);
    EXPECT_EQ(PageWorld::TextOf(w.Element(0))->font.get(), body.get());
    EXPECT_EQ(PageWorld::TextOf(w.Element(1))->font.get(), body.get()) << "reset keeps the font";
    EXPECT_EQ(PageWorld::TextOf(w.Element(1))->fontSize, 32) << "and restores the size";
    EXPECT_FALSE(PageWorld::TextOf(w.Element(2))->font) << "a missing font gives the default font";
    EXPECT_TRUE(log.Contains("no asset named 'Nope'", LogLevel::Warning));
    // An empty name is a way to ask for the default font, with the same result as a missing one.
    EXPECT_FALSE(PageWorld::TextOf(w.Element(3))->font);
}

TEST(PageEngineTest, PresetsSaveAndLoadEverySetting) {
    PageWorld w;
    test::AddFont(w.bank, "Body");
    // Every setting changed, saved, changed again, loaded: the elements after the load
    // look as those before the second change.
    const std::string changed =
        "imageColor=0.5,0.5,0.5\ntextColor=0,0,1\nlinkColor=0,1,0\ntextCropping=false\ntextBorders=6\nfont="
        "Body\n"
        "fontSize=20\nscale=2\nverticalSpacing=false\nimageRowSpacing=3\nlineSpacing=2\nrotation=45\n"
        "textAlignment=left\nimageAlignment=right\n";
    // Each setting gets a value different from the one saved, so a setting that the preset forgot
    // would keep this second value after the load.
    const std::string other =
        "imageColor=1,0,0\ntextColor=1,1,0\nlinkColor=1,1,1\ntextCropping=true\ntextBorders=0\nfont="
        "\nfontSize=40\n"
        "scale=1\nverticalSpacing=true\nimageRowSpacing=9\nlineSpacing=1\nrotation=0\ntextAlignment=middle\n"
        "imageAlignment=left\n";
    // Slot 15 is the last of the sixteen, so this also checks the upper end of the range.
    w.Run(changed + "text=Before\nsaveSettings=15\n" + other + "loadSettings=15\ntext=After");
    ASSERT_EQ(w.Elements().size(), 2u);
    Text* before = PageWorld::TextOf(w.Element(0));
    Text* after = PageWorld::TextOf(w.Element(1));
    // Compared with the element made just before the save, not with numbers written here.
    EXPECT_EQ(after->color, before->color);
    EXPECT_EQ(after->font.get(), before->font.get());
    EXPECT_EQ(after->fontSize, 20);
    EXPECT_EQ(w.Element(1)->transform()->localScale(), Vector3(2));
    EXPECT_NEAR(w.Element(1)->transform()->localEulerAngles().z, 45, 1e-3f);
    // Equal heights show that verticalSpacing=false came back with the preset: with spacing on,
    // the cursor would have moved on between the two texts.
    EXPECT_NEAR(PageWorld::At(w.Element(1)).y, PageWorld::At(w.Element(0)).y, 1e-3f)
        << "vertical spacing is off";
}

TEST(PageEngineTest, AnUnsavedSlotOrOneOutsideTheSixteenIsLogged) {
    PageWorld w;
    LogCapture log;
    // The slots -1 and 16 lie just outside the range at either end, and so does font size 0. None
    // of these lines makes an element, so the log is all there is to check.
    w.Run("loadSettings=4\nsaveSettings=-1\nsaveSettings=16\nfontSize=0\nfontSize=2000\nscale=1e9\nx=abc");
    // Slot 4 is in range but empty, which gets a message of its own, unlike a slot number that is
    // out of range.
    EXPECT_TRUE(
        log.Contains("line 1 'loadSettings=4': no settings were saved in that slot", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 2 'saveSettings=-1': preset slots go from 0 to 15", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 3 'saveSettings=16'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 4 'fontSize=0': font sizes go from 1 to 512", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 5 'fontSize=2000'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 6 'scale=1e9'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("line 7 'x=abc': not a number", LogLevel::Warning));
}

TEST(PageEngineTest, TextAssetsAndAllCaps) {
    {
        PageWorld w;
        // The double backslash puts a backslash and an n into the asset, not a real line break.
        // Both that pair and "|" split the text, so one asset gives three elements.
        test::AddText(w.bank, "intro", "Line one|line two\\nhéllo wörld");
        // The last argument turns all text into capitals, letters outside ASCII included: é
        // becomes É and ö becomes Ö.
        w.Run("textAsset=intro", {400, 300}, true);
        ASSERT_EQ(w.Elements().size(), 3u);
        EXPECT_EQ(w.Element(0)->name(), "LINE ONE");
        EXPECT_EQ(w.Element(1)->name(), "LINE TWO");
        EXPECT_EQ(w.Element(2)->name(), "HÉLLO WÖRLD");
    }
    PageWorld missing;
    const float h = missing.LineHeight();
    EXPECT_NEAR(missing.Run("textAsset=gone"), h + 2, 1e-3f) << "a missing text asset gives one empty line";
    ASSERT_EQ(missing.Elements().size(), 1u);
    EXPECT_EQ(PageWorld::TextOf(missing.Element(0))->text, "");
}

// ---- word-wrap ---------------------------------------------------------------------------

TEST(PageEngineTest, FitTextWrapsAtSpacesToLinesNarrowerThanTheWidth) {
    // Measured with the default font at 32 pixels, the same font and size that _FitText gets
    // below, so the widths in the table hold whatever that font is.
    const auto width = [](const std::string& s) { return U::PageEngine::_GetTextWidth(s, nullptr, 32); };
    // The width at which two words just fail to fit: the first row adds 0.01 to it and keeps them
    // together, the second uses it as it is and breaks after each word.
    const float pair = width("aa aa");
    struct Row {
        std::string line;
        float width;
        std::vector<std::string> out;
    };
    const std::vector<Row> rows = {
        {"aa aa aa", pair + 0.01f, {"aa aa", "aa"}},
        {"aa aa aa", pair, {"aa", "aa", "aa"}},  // strictly narrower: a line as wide as the width breaks
        {"aa aa aa", 10000, {"aa aa aa"}},
        {"aa  aa", 10000, {"aa  aa"}},  // consecutive spaces are kept inside a line
        {"", 100, {""}},
        {"", 0, {""}},
        // a word wider than the width is not broken; as a line's first word it leaves an
        // empty line before it
        {"a verylongword b", width("a") + 1, {"a", "verylongword", "b"}},
        {"verylongword b", width("b") + 1, {"", "verylongword", "b"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line + " at " + std::to_string(r.width));
        EXPECT_EQ(U::PageEngine::_FitText({r.line}, nullptr, 32, r.width), r.out);
    }
    // Each line is fitted by itself: even at a great width the words of two lines are not joined,
    // and an empty line between them stays.
    EXPECT_EQ(U::PageEngine::_FitText({"aa aa", "", "aa"}, nullptr, 32, 10000),
              (std::vector<std::string>{"aa aa", "", "aa"}));
}

TEST(PageEngineTest, TextIsWrappedToThePageWidthLessItsBorders) {
    const std::string words =
        "The quick brown fox jumps over the lazy dog while the stars drift past the hull of the ship";
    // textBorders is the sum of both sides: 120 leaves 280 of the page's 400 for text.
    for (const int borders : {0, 120}) {
        SCOPED_TRACE(borders);
        PageWorld w;
        w.Run("textBorders=" + std::to_string(borders) + "\ntext=" + words);
        // Makes sure that wrapping took place; with a single element the checks below would say
        // little.
        ASSERT_GT(w.Elements().size(), 2u);
        std::string joined;
        for (GameObject* e : w.Elements()) {
            EXPECT_LT(PageWorld::SizeOf(e).x, 400.f - static_cast<float>(borders)) << e->name();
            // The space at which a line was broken belongs to neither part, so joining with one
            // space must give back the original. That shows no word was lost, doubled or moved.
            joined += (joined.empty() ? "" : " ") + e->name();
        }
        EXPECT_EQ(joined, words);
    }
    // Without cropping there is no wrapping either: the text stays one element, even where it is
    // wider than the page.
    PageWorld uncropped;
    uncropped.Run("textCropping=false\ntext=" + words);
    ASSERT_EQ(uncropped.Elements().size(), 1u);
    EXPECT_GT(PageWorld::SizeOf(uncropped.Element(0)).x, 400.f);
}

// ---- links ------------------------------------------------------------------------------

TEST(PageEngineTest, LinksTakeTheLinkColourAndOpenHttpOrWwwAddresses) {
    struct Row {
        std::string script;
        Color color;
        std::optional<std::string> target;  // the Link's address, none for no Link
    };
    // Red is the link colour a run starts with, so the rows that set no linkColor expect it.
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    // Two things are decided separately. A link line with exactly two fields takes the link
    // colour, while one field or three give plain white text. Only an address that begins with
    // http or www adds a Link as well, so the mailto row is coloured but cannot be tapped. A text
    // line drops what follows "&" and makes no link.
    const std::vector<Row> rows = {
        {"link=Visit&https://example.com", red, "https://example.com"},
        {"link=Visit&http://example.com/a?b=c", red, std::nullopt},  // a second "=": the line is ignored
        {"linkColor=0,1,0\nlink=Visit&www.example.com", green, "www.example.com"},
        {"link=Visit&mailto:someone@example.com", red, std::nullopt},
        {"link=Visit", Color::White(), std::nullopt},
        {"link=Visit&https://a&https://b", Color::White(), std::nullopt},
        {"textColor=0,1,0\ntext=Visit&https://example.com", green, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        PageWorld w;
        w.Run(r.script);
        // The row with the second "=" makes no element at all, so it is picked out by its script
        // and ends here, before the checks that need one.
        if (r.script.find("?b=c") != std::string::npos) {
            EXPECT_TRUE(w.Elements().empty());
            continue;
        }
        ASSERT_EQ(w.Elements().size(), 1u);
        GameObject* e = w.Element(0);
        EXPECT_EQ(e->name(), "Visit");
        EXPECT_EQ(PageWorld::TextOf(e)->color, r.color);
        const auto* link = e->GetComponent<U::Link>();
        EXPECT_EQ(link != nullptr, r.target.has_value());
        EXPECT_EQ(PageWorld::TextOf(e)->raycastTarget, r.target.has_value())
            << "only links take pointer input";
        if (link && r.target) {
            EXPECT_EQ(link->link, *r.target);
        }
    }
}

TEST(PageEngineTest, AWwwLinkOpensAsHttps) {
    EXPECT_EQ(U::Link::AddressOf("www.example.com"), "https://www.example.com");
    EXPECT_EQ(U::Link::AddressOf("https://example.com"), "https://example.com");
    EXPECT_EQ(U::Link::AddressOf("httpx"), "httpx");
}

// ---- images -------------------------------------------------------------------------------

namespace {
// Positions are centres on the same 400 × 300 page, with the top edge at y 150.
struct ImageWant {
    std::string name;
    float x, y;
};
struct ImageCase {
    std::string script;
    std::vector<ImageWant> images;
    // An image uses its height and a gap above and below, 60 + 2 for the logo; a row uses its
    // tallest image and one gap, 30 + 1 for a and b.
    float total;
};
}  // namespace

TEST(PageEngineTest, ImagesImageRowsAndBackgroundsAreLaidOutWithTheirSpacing) {
    // logo 100 × 60; a 40 × 20; b 60 × 30; the row spacing s is 8 by default. A row's
    // first centre is x + (w0/2 - s/2 - T/2) with T = Σ(w + s); each next one follows at
    // one spacing from the one before.
    const std::vector<ImageCase> cases = {
        {"image=logo", {{"logo", 0, 150 - 31}}, 62},
        {"imageAlignment=left\nimage=logo", {{"logo", -150, 119}}, 62},
        {"imageAlignment=right\ntextBorders=40\nimage=logo", {{"logo", 150, 119}}, 62},  // no border inset
        {"scale=2\nimage=logo", {{"logo", 0, 150 - 62}}, 124},
        {"verticalSpacing=false\nimage=logo", {{"logo", 0, 150}}, 0},
        {"imageRow=a,b", {{"a", -42, 135}, {"b", 16, 135}}, 31},
        {"imageRowSpacing=0\nimageRow=a,b", {{"a", -30, 135}, {"b", 20, 135}}, 31},
        {"imageRowSpacing=10\nimageRow=a,b,a", {{"a", -70, 135}, {"b", -10, 135}, {"a", 50, 135}}, 31},
        {"scale=2\nimageRow=a,b", {{"a", -84, 120}, {"b", 32, 120}}, 62},
        {"x=50\nimageRow=a", {{"a", 50, 140}}, 21},
        {"verticalSpacing=false\nimageRow=a", {{"a", 0, 140}}, 21},  // rows always advance
        {"imageRow=a,missing", {}, 1},
        {"imageRow=", {}, 1},
        {"backgroundImage=logo\ny+=10", {{"logo", 0, 0}}, 10},
        {"image=missing\ntext=After", {}, 0},
        {"image=a\nbackgroundImage=missing\nimage=b", {{"a", 0, 139}}, 22},
    };
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.script);
        PageWorld w;
        // Registered before the run, as the script finds sprites by these names; "missing" is left
        // out on purpose.
        test::AddSprite(w.bank, "logo", 100, 60);
        test::AddSprite(w.bank, "a", 40, 20);
        test::AddSprite(w.bank, "b", 60, 30);
        EXPECT_NEAR(w.Run(c.script), c.total, 1e-3f);
        const auto elements = w.Elements();
        ASSERT_EQ(elements.size(), c.images.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i]->name(), c.images[i].name);
            EXPECT_NEAR(PageWorld::At(elements[i]).x, c.images[i].x, 1e-3f) << i;
            EXPECT_NEAR(PageWorld::At(elements[i]).y, c.images[i].y, 1e-3f) << i;
            const auto* image = elements[i]->GetComponent<Image>();
            ASSERT_NE(image, nullptr);
            // The box keeps the sprite's own size in the rows with scale=2 as well, since scaling
            // is left to the transform.
            EXPECT_EQ(PageWorld::SizeOf(elements[i]),
                      Vector2(image->sprite->rect.width, image->sprite->rect.height))
                << "native size";
            // No image in this table has an address, so none may take pointer input.
            EXPECT_FALSE(image->raycastTarget);
        }
    }
}

TEST(PageEngineTest, AnImageWithAnAddressOpensIt) {
    PageWorld w;
    test::AddSprite(w.bank, "logo", 100, 60);
    // The same sprite twice, once with an address and once without, so that only the address can
    // make the difference.
    w.Run("imageColor=0,0,1,0.5\nimage=logo&store://games\nimage=logo");
    ASSERT_EQ(w.Elements().size(), 2u);
    const auto* linked = w.Element(0)->GetComponent<Image>();
    // Four components replace the alpha too, where three would keep it.
    EXPECT_EQ(linked->color, Color(0, 0, 1, 0.5f));
    ASSERT_NE(w.Element(0)->GetComponent<U::Link>(), nullptr) << "images take any address";
    EXPECT_EQ(w.Element(0)->GetComponent<U::Link>()->link, "store://games");
    EXPECT_TRUE(linked->raycastTarget);
    EXPECT_EQ(w.Element(1)->GetComponent<U::Link>(), nullptr);
}

TEST(PageEngineTest, AMissingSpriteStopsTheScriptAndSaysWhere) {
    PageWorld w;
    LogCapture log;
    const float h = w.LineHeight();
    // The total covers what was laid out before the stop, one line here, and the element made by
    // then stays on the page.
    EXPECT_NEAR(w.Run("text=Before\nimage=gone\ntext=After"), h + 2, 1e-3f);
    ASSERT_EQ(w.Elements().size(), 1u);
    EXPECT_TRUE(log.Contains("stops at line 2 'image=gone': there is no sprite 'gone'", LogLevel::Warning));
}

TEST(PageEngineTest, NothingOfARunOutlivesIt) {
    {
        PageWorld w;
        // The scale is set after the save, so it is a current setting and not part of slot 2. Both
        // kinds of state are thus left behind when this world ends.
        w.Run("textColor=1,0,0\nsaveSettings=2\nscale=2");
    }
    PageWorld again;
    test::AddSprite(again.bank, "a", 40, 20);
    // Starts by loading the slot that the first run filled; here it must count as empty.
    again.Run("loadSettings=2\nimage=a");
    ASSERT_EQ(again.Elements().size(), 1u);
    // A run that started from the first one's settings would show a scale of 2 here.
    EXPECT_EQ(again.Element(0)->transform()->localScale(), Vector3(1)) << "no preset or setting carries over";
    // A run starts from InitialSettings(), not from a plain Preset(), whose alignment is empty. An
    // alignment that is none of the three leaves elements at the page's origin, so the two must
    // not be exchanged.
    EXPECT_EQ(U::PageEngine::InitialSettings().textAlignment, "middle");
    EXPECT_EQ(U::PageEngine::Preset().textAlignment, "");
}

TEST(PageEngineTest, ValueFormats) {
    EXPECT_TRUE(U::PageEngine::_GetBool("true"));
    // Only the exact word in small letters is true. Nothing is trimmed, so " true" with a space is
    // false, and so is an empty value.
    for (const char* no : {"True", "TRUE", "1", "yes", " true", ""})
        EXPECT_FALSE(U::PageEngine::_GetBool(no)) << no;
    // Four different numbers, so a component that was wrongly kept or replaced can be recognised.
    const Color start(0.2f, 0.3f, 0.4f, 0.5f);
    // With three components the alpha comes from the start colour, 0.5 here; with four it is
    // replaced.
    EXPECT_EQ(U::PageEngine::_GetColor("1,0,0", start), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(U::PageEngine::_GetColor("1,0,0,1", start), Color(1, 0, 0, 1));
    EXPECT_EQ(U::PageEngine::_GetColor(" 0.5 , 0.25 , 1 ", start), Color(0.5f, 0.25f, 1, 0.5f));
    // One bad part spoils the whole value: "1,x,0" does not take over its 1 but returns the start
    // colour untouched, and a trailing comma counts as a fourth, empty component.
    for (const char* bad : {"1,0", "1", "", "1,0,0,1,1", "1,x,0", "1;0;0", "1,0,0,"})
        EXPECT_EQ(U::PageEngine::_GetColor(bad, start), start) << bad;
}
