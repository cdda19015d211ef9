// Fonts and world text: measuring agrees with what is laid out and drawn, line breaks
// and wrapping, anchors, alignment, sizes, batching and bad font files.

#include "RenderTestSupport.h"
#include "support/TestWorld.h"

#include "engine/render/Font.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Checks text from the font up to the screen. The font tests compare Measure with Layout and look
// at line breaking in font pixels; the mesh tests then check how those pixels become world units,
// where the anchor and alignment put them, and which vertices or lit pixels a render produces.
// Font tests need neither a world nor a renderer, while those that draw need a world, a camera and
// a Render before they read results.
const Font& DefaultFont() {
    const Asset<Font>& f = Font::Default();
    EXPECT_TRUE(f) << "DejaVu Sans is expected at " << Font::kDefaultPath;
    return *f.get();
}

// The right edge of the glyph images of one line.
float InkRight(const TextLayout& layout, int line) {
    // Starting from 0, a line without glyphs gives 0.
    float right = 0;
    for (const GlyphQuad& g : layout.glyphs)
        if (g.line == line) right = std::max(right, g.x + g.width);
    return right;
}

}  // namespace

TEST(FontTest, MeasureIsTheBoxTheLayoutFills) {
    const Font& font = DefaultFont();
    // The samples cover kerning pairs, several lines, trailing spaces, an empty line in the middle
    // and letters outside ASCII.
    const char* texts[] = {"Hello", "AVAV Wa", "a\nbb\nccc", "trailing  ", "x\n\ny", "Übergröße ±½"};
    for (const char* text : texts) {
        TextLayout layout;
        // A width limit of 0 means no wrapping. The sizes are then compared exactly, since callers
        // may place text by Measure and draw it by Layout.
        font.Layout(text, 24, FontStyle::Normal, 0, layout);
        const TextMetrics m = font.Measure(text, 24);
        EXPECT_EQ(m.width, layout.width()) << text;
        EXPECT_EQ(m.height, layout.height()) << text;
        EXPECT_EQ(m.lineCount, layout.lineCount()) << text;
        for (const GlyphQuad& g : layout.glyphs) {
            EXPECT_GE(g.y, 0.f) << text;
            // One pixel of slack for the rounding of glyph images.
            EXPECT_LE(g.y + g.height, m.height + 1) << text << ": glyphs stay inside the measured height";
        }
    }
}

TEST(FontTest, LinesBreakAtNewlinesAndEachLineMeasuresAlone) {
    const Font& font = DefaultFont();
    const TextMetrics m = font.Measure("a\nbb\nccc", 24);
    EXPECT_EQ(m.lineCount, 3);
    EXPECT_FLOAT_EQ(m.height, 3 * font.LineHeight(24));
    // The block is as wide as its widest line, and the other lines add nothing to it.
    EXPECT_FLOAT_EQ(m.width, font.Measure("ccc", 24).width);
    // The bound is 1.8 and not 2, as rounding may keep widths from scaling exactly with size.
    EXPECT_GT(font.Measure("ccc", 48).width, 1.8f * m.width) << "twice the size, about twice as wide";
    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(font.Measure("", 24).lineCount, 0);
    EXPECT_EQ(font.Measure("", 24).width, 0);
}

TEST(FontTest, WrappingBreaksAtSpacesAndSplitsWordsWiderThanTheBox) {
    const Font& font = DefaultFont();
    // The limit is exactly the width of the first two words, so a line that just fits must not be
    // broken.
    const float box = font.Measure("one two", 24).width;
    TextLayout layout;
    font.Layout("one two three", 24, FontStyle::Normal, box, layout);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_FLOAT_EQ(layout.lineWidths[0], box);
    EXPECT_FLOAT_EQ(layout.lineWidths[1], font.Measure("three", 24).width)
        << "the space at the break is dropped";

    const float narrow = font.Measure("abc", 24).width;
    // The layout object is reused. Lines left from the earlier call would be wider than this limit
    // and fail the loop below, so Layout has to replace the old contents.
    font.Layout("abcdefghij", 24, FontStyle::Normal, narrow, layout);
    // A word without spaces is split between letters. Letter widths differ, so three letters to a
    // line cannot be assumed and only a minimum number of lines is expected.
    EXPECT_GE(layout.lineCount(), 3);
    for (float w : layout.lineWidths) EXPECT_LE(w, narrow);
    EXPECT_EQ(font.Measure("one two three", 24, FontStyle::Normal, box).lineCount, 2)
        << "Measure wraps the same way";
}

TEST(FontTest, BoldIsWider) {
    const Font& font = DefaultFont();
    EXPECT_GT(font.Measure("Bold words", 24, FontStyle::Bold).width, font.Measure("Bold words", 24).width);
}

TEST(FontTest, BadFontFilesGiveAnErrorNamingTheFile) {
    AssetCache::SetRoot(rendertest::FixtureDir());
    std::string error;
    EXPECT_FALSE(AssetCache::Load<Font>("missing.ttf", &error));
    // The same string receives both errors, so each message is checked before the next load.
    EXPECT_NE(error.find("cannot load font 'missing.ttf'"), std::string::npos) << error;
    EXPECT_FALSE(AssetCache::Load<Font>("broken.ttf", &error));
    EXPECT_NE(error.find("cannot load font 'broken.ttf': not a TrueType font"), std::string::npos) << error;
}

namespace {

class TextMeshTest : public ::testing::Test {
protected:
    TextMeshTest() : render(std::make_unique<NullBackend>(540, 960)) { rendertest::MakeCamera(8.f); }
    TextMesh* MakeText(const std::string& text) {
        auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
        t->text = text;
        return t;
    }
    // Declared before the renderer, so the world is there when the constructor makes the camera
    // and is destroyed after the renderer.
    test::TestWorld tw;
    RenderSystem render;
};

}  // namespace

TEST_F(TextMeshTest, CharacterSizeMakesOneFontPixelATenthOfAUnit) {
    TextMesh* t = MakeText("Size");
    t->fontSize = 10;
    t->characterSize = 1;
    const TextMetrics m = Font::Default()->Measure("Size", 10);
    // World size is font pixels · characterSize · 0.1 · the object's scale. Below, 0.5 · 2 cancels
    // out, so the height stays the same.
    EXPECT_NEAR(t->bounds().size().x, m.width * 0.1f, 1e-4f);
    EXPECT_NEAR(t->bounds().size().y, m.height * 0.1f, 1e-4f);
    t->transform()->SetLocalScale({2, 2, 1});
    t->characterSize = 0.5f;
    EXPECT_NEAR(t->bounds().size().y, m.height * 0.1f, 1e-4f) << "half the character size at twice the scale";
}

TEST_F(TextMeshTest, AnchorPlacesThatPointOfTheBlockOnThePosition) {
    struct Case {
        TextAnchor anchor;
        Vector2 fractionFromTopLeft;  // where the position lies in the block
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},          {TextAnchor::UpperCenter, {0.5f, 0}},
        {TextAnchor::UpperRight, {1, 0}},         {TextAnchor::MiddleLeft, {0, 0.5f}},
        {TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {TextAnchor::MiddleRight, {1, 0.5f}},
        {TextAnchor::LowerLeft, {0, 1}},          {TextAnchor::LowerCenter, {0.5f, 1}},
        {TextAnchor::LowerRight, {1, 1}},
    };
    TextMesh* t = MakeText("Anchor\ntwo lines");
    t->transform()->SetPosition({1, 2, 0});
    for (const Case& c : cases) {
        t->anchor = c.anchor;
        const Bounds b = t->bounds();
        // World y points up, so a fraction counted from the top is taken off max().y. LowerCenter
        // with (0.5, 1) puts the middle of the bottom edge at (1, 2), and the text stands above
        // that point.
        EXPECT_NEAR(b.min().x + b.size().x * c.fractionFromTopLeft.x, 1.f, 1e-4f)
            << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.max().y - b.size().y * c.fractionFromTopLeft.y, 2.f, 1e-4f)
            << static_cast<int>(c.anchor);
    }
}

TEST_F(TextMeshTest, DrawnGlyphsLieInsideTheBoundsAndAlignmentMovesShortLines) {
    TextMesh* t = MakeText("short\na much longer line");
    t->characterSize = 0.1f;
    t->anchor = TextAnchor::MiddleCenter;
    struct Case {
        TextAlignment alignment;
        float shift;  // of the short line, as a fraction of the room the long line leaves it
    } cases[] = {{TextAlignment::Left, 0}, {TextAlignment::Center, 0.5f}, {TextAlignment::Right, 1}};
    // Line widths do not depend on alignment, so they can be read once before the loop.
    const float shortWidth = t->layout().lineWidths[0], blockWidth = t->layout().width();
    for (const Case& c : cases) {
        t->alignment = c.alignment;
        render.Render();
        const Bounds b = t->bounds();
        const Camera* camera = Camera::main();
        const Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
        float right = 0;
        for (const DrawVertex& v : render.drawList().vertices()) {
            // Vertices count y down from the top of the frame and WorldToScreenPoint counts it up
            // from the bottom, so one of them has to be turned over.
            const float screenY = 960 - v.position.y;
            EXPECT_GE(v.position.x, lo.x - 1);
            EXPECT_LE(v.position.x, hi.x + 1);
            EXPECT_GE(screenY, lo.y - 1);
            EXPECT_LE(screenY, hi.y + 1);
            // The middle of the two-line block separates the lines, so only the short upper one is
            // measured.
            if (screenY > (lo.y + hi.y) / 2) right = std::max(right, v.position.x);  // upper line
        }
        // 0.01 units per font pixel, 60 screen pixels per unit.
        const float expected = lo.x + (InkRight(t->layout(), 0) + (blockWidth - shortWidth) * c.shift) * 0.6f;
        // The short line moves by a share of the spare width: none when left-aligned, half when
        // centred, the whole of it when right-aligned. The last font pixel of its glyphs is
        // compared, not its advance width.
        EXPECT_NEAR(right, expected, 0.5f) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextMeshTest, TextDrawsInOneBatchFromTheAtlas) {
    MakeText("Hello, world! 0123456789");
    render.Render();
    EXPECT_EQ(render.stats().drawCalls, 1);
    EXPECT_EQ(render.stats().drawn(RendererKind::Text), 1);
    // Six characters in "Hello,", six in "world!" and ten digits make 22 quads, or 88 vertices.
    EXPECT_EQ(render.stats().vertices, 4u * 22) << "one quad per visible character, none for spaces";
    // This adds a second text object while the first stays, so a count of 1 means that only the
    // first one was drawn.
    MakeText("");
    render.Render();
    EXPECT_EQ(render.stats().drawn(RendererKind::Text), 1) << "empty text draws nothing";
}

TEST(TextMeshDrawTest, GlyphsAddedToAnUploadedAtlasPageAppear) {
    test::TestWorld tw;
    rendertest::MakeCamera(1.f);
    auto b = std::make_unique<OffscreenBackend>(64, 64);
    OffscreenBackend* backend = b.get();
    RenderSystem render(std::move(b));
    auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
    t->fontSize = 40;
    // One font pixel is 0.25 · 0.1 = 0.025 units, so 40 of them make one unit. The view of two
    // units over 64 pixels shows it at 32 pixels.
    t->characterSize = 0.25f;  // an em of one unit, 32 pixels
    t->anchor = TextAnchor::MiddleCenter;
    const auto litPixels = [&] {
        render.Render();
        const PixelBuffer px = backend->ReadPixels();
        int lit = 0;
        // Counts pixels whose red channel is bright, which tells the light text from the darker
        // background.
        for (size_t i = 0; i < px.rgba.size(); i += 4) lit += px.rgba[i] > 128;
        return lit;
    };
    t->text = "l";
    // This frame must come first: it uploads the atlas page before the text asks for M.
    const int one = litPixels();
    EXPECT_GT(one, 10);
    t->text = "lM";  // M joins the page that is already a texture
    // If the uploaded page were not refreshed, M would be drawn from empty texels and the count
    // would stay close to that of "l" alone.
    EXPECT_GT(litPixels(), 3 * one);
}
