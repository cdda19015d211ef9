// Page scripts as they may come from a careless editor or a damaged file: the page is
// built from what is valid, the rest is ignored or logged, and nothing crashes, hangs or
// grows without bound.

#include "PageWorld.h"

#include "framework/tindral/ui/Link.h"
#include "framework/tindral/ui/PageStrings.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneDump.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using test::PageWorld;
namespace U = Quarnel::Tindral::UI;

TEST(PageBadInputTest, GarbageLinesAreIgnoredAndTheValidOnesKept) {
    PageWorld w;
    // The one sprite in the bank, so "imageRow=a" is the only image line that can make an element.
    test::AddSprite(w.bank, "a", 40, 20);
    const std::string script =
        "=\n==\n=text\ntext\ntext==\n\t\n"
        "\x01\x02=\x03\n"
        "font=\n"
        "verticalSpacing\n"
        "text=Kept\n"
        "fontSize=-5\nfontSize=99999999999\nfontSize=1.5\nscale=-1e30\nscale=1e9\nscale=nan\n"
        "y+=1e30\nx=inf\nx=-nan\nlineSpacing=1e400\ntextBorders=2147483648\nimageRowSpacing=-2147483649\n"
        "rotation=1e39\nx=0x10\ny=1,5\ntextColor=a,b,c\ntextColor=1e30,-1e30,nan\nimageColor=,,,\n"
        "saveSettings=99999\nloadSettings=-0\ntextAlignment=\nimageRow=,,,\nimageRow=a\ntext=Also kept";
    LogCapture log;
    const float total = w.Run(script);
    const auto elements = w.Elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->name(), "Kept");
    EXPECT_EQ(elements[1]->name(), "a");
    EXPECT_EQ(elements[2]->name(), "Also kept");
    EXPECT_TRUE(std::isfinite(total));
    // A single accepted value such as y+=1e30 would push the total far beyond this limit.
    EXPECT_LT(total, 1000.f) << "none of the huge numbers was taken";
    // 32 is the starting size: the negative, the overflowing and the fractional font size have all
    // left it alone.
    EXPECT_EQ(PageWorld::TextOf(elements[0])->fontSize, 32);
    EXPECT_EQ(elements[2]->transform()->localScale(), Vector3(1));
    EXPECT_TRUE(log.Contains("line 12 'fontSize=99999999999': not a whole number", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("more problems not shown", LogLevel::Warning)) << "the log is bounded";
    int warnings = 0;
    for (const LogLine& l : log.lines()) warnings += l.level == LogLevel::Warning;
    // The two extra leave room for warnings that are not about a single line, such as the one
    // counting the problems not shown.
    EXPECT_LE(warnings, U::PageEngine::kMaxReports + 2);
}

TEST(PageBadInputTest, OddPageSizesStillGiveAPage) {
    // Less than nothing, nothing, and far wider than any text: wrapping must come to an end at
    // each width.
    for (const Vector2 size : {Vector2(-50, -50), Vector2(0, 0), Vector2(1e7f, 1e7f)}) {
        SCOPED_TRACE(size.x);
        PageWorld w;
        const float total = w.Run("text=one two three\ntextAlignment=left\ntext=four", size);
        EXPECT_TRUE(std::isfinite(total));
        // At least one element for each text line; the first may be wrapped into more, depending
        // on the width.
        EXPECT_GE(w.Elements().size(), 2u);
    }
}

TEST(PageBadInputTest, AHundredThousandLinesAreBoundedInTimeAndElements) {
    std::string lines;
    for (int i = 0; i < 100'000; ++i) lines += "text=Line " + std::to_string(i) + "\n";
    {
        PageWorld w;
        LogCapture log;
        w.Run(lines);
        EXPECT_EQ(w.Elements().size(), U::PageEngine::kMaxElements);
        EXPECT_TRUE(log.Contains("stops at line 5001 'text=Line 5000': a page holds at most 5000 elements",
                                 LogLevel::Warning));
    }
    std::string garbage;
    // The trailing "px" makes each value unreadable as a number, so every line is a problem and
    // none makes an element.
    for (int i = 0; i < 100'000; ++i) garbage += "x=" + std::to_string(i) + "px\n";
    PageWorld w;
    LogCapture log;
    // Only "End" takes up height: one line and a gap of 1 above and below it, just as if the
    // garbage were not there.
    EXPECT_EQ(w.Run(garbage + "text=End"), w.LineHeight() + 2);
    // 100,000 bad lines less the 99,980 counted here leaves 20 that were reported one by one.
    EXPECT_TRUE(log.Contains("99980 more problems not shown", LogLevel::Warning));
}

TEST(PageBadInputTest, LongLinesAreCutAndHugeWordsAreNotBroken) {
    PageWorld w;
    LogCapture log;
    // One word without a space, so wrapping has no place to break it and only the byte limit can
    // shorten it.
    std::string word(100'000, 'w');
    w.Run("textCropping=false\ntext=" + word + "\ntextCropping=true\ntext=" + std::string(50'000, ' ') +
          "end");
    ASSERT_FALSE(w.Elements().empty());
    // The limit holds for the text after "text=", not for the script line with its key: the
    // element's name alone has the full 4096 bytes.
    EXPECT_EQ(w.Element(0)->name().size(), U::PageEngine::kMaxLineBytes);
    EXPECT_TRUE(log.Contains("a text line is cut at 4096 bytes", LogLevel::Warning));
    // The line of spaces is wrapped with cropping on, and each space is a place to break, so the
    // number of elements is checked against its limit.
    EXPECT_LE(w.Elements().size(), U::PageEngine::kMaxElements);
}

TEST(PageBadInputTest, InvalidUtf8IsRepairedBeforeItReachesNamesAndTheDump) {
    PageWorld w;
    // Three kinds of content: a valid two-byte letter, a three-byte sequence that ends after two
    // bytes, and a byte that cannot occur in UTF-8.
    test::AddText(w.bank, "broken", std::string("caf\xc3\xa9 \xe2\x82 bar\xff", 13));
    LogCapture log;
    w.Run(std::string("text=ab\xfe\xc0\xafz\ntextAsset=broken\nfont=\xf5\x80\x80\x80\ntext=after", 50),
          {400, 300}, true);
    ASSERT_EQ(w.Elements().size(), 3u);
    for (GameObject* e : w.Elements()) EXPECT_TRUE(U::PageStrings::ValidUtf8(e->name())) << e->name();
    // Each bad byte becomes its own U+FFFD (EF BF BD), so three bad bytes give three signs. The
    // letters are capitals because the last argument of Run asks for all caps.
    EXPECT_EQ(w.Element(0)->name(), "AB\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDZ");
    // The valid é is turned into É (C3 A9 to C3 89), while the cut-off sequence E2 82 gives two
    // replacement signs, one for each byte.
    EXPECT_EQ(w.Element(1)->name(), "CAF\xC3\x89 \xEF\xBF\xBD\xEF\xBF\xBD BAR\xEF\xBF\xBD");
    EXPECT_TRUE(log.Contains("the script is not valid UTF-8", LogLevel::Warning));
    EXPECT_NO_THROW(DumpWorld().dump(2));
}

TEST(PageBadInputTest, ScriptChecksNameWhatTheRunIgnores) {
    const auto problems = U::PageEngine::CheckScript(
        "text=fine\nx = 10\ntxet=typo\ntext=a=b\nfontSize=big\ntextColor=1,0\nsaveSettings=20\n"
        "textAlignment=centre\nremark without equals\nreset\nlink=Site&https://example.com",
        "&");
    // Seven of the eleven lines are reported, in script order. The good text line, "reset", the
    // link and the remark without "=" are not, so a line without "=" can serve as a comment.
    ASSERT_EQ(problems.size(), 7u);
    EXPECT_EQ(
        problems[0],
        "page script line 2 'x = 10' has white space around its key: the line is ignored (write it without)");
    EXPECT_EQ(problems[1], "page script line 3 'txet=typo' has the unknown key 'txet': the line is ignored");
    EXPECT_EQ(problems[2], "page script line 4 'text=a=b' has more than one '=': the line is ignored");
    EXPECT_EQ(problems[3], "page script line 5 'fontSize=big' 'big' is not a whole number");
    EXPECT_EQ(problems[4], "page script line 6 'textColor=1,0' '1,0' is not a colour (r,g,b or r,g,b,a)");
    EXPECT_EQ(problems[5], "page script line 7 'saveSettings=20' '20' is not a preset slot (0 to 15)");
    EXPECT_EQ(problems[6], "page script line 8 'textAlignment=centre' 'centre' is not left, middle or right");
}

TEST(PageBadInputTest, BreakMarkersAreTheCallersEvenWhenEmpty) {
    struct Row {
        // `dataBreak` separates the text from its address, `lineBreak` splits the text into
        // elements.
        std::string dataBreak, lineBreak;
        std::vector<std::string> names;
        // Whether the first element carries a Link, which needs the address to have been split
        // off.
        bool linked;
    };
    const std::vector<Row> rows = {
        {"#", "//", {"A", "B|C"}, true},                  // other markers: "|" is plain text
        {"", "", {"A//B|C#https://example.com"}, false},  // none: one field, no marker, no hang
        {"#&", "|", {"A//B", "C"}, true},                 // only the first character separates fields
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("'" + r.dataBreak + "' '" + r.lineBreak + "'");
        PageWorld w;
        w.page = w.Box("Page", {4000, 300})->transform();  // wide: no wrapping
        U::PageEngine::ExecuteScript(w.page, {4000, 300}, "link=A//B|C#https://example.com", w.bank, false,
                                     r.dataBreak, r.lineBreak);
        std::vector<std::string> names;
        for (GameObject* e : w.Elements()) names.push_back(e->name());
        EXPECT_EQ(names, r.names);
        ASSERT_FALSE(w.Elements().empty());
        EXPECT_EQ(w.Element(0)->GetComponent<U::Link>() != nullptr, r.linked);
    }
}
