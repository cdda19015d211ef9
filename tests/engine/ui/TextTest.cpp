// UI text: preferred sizes match the text as drawn, at any font size and canvas scale;
// alignment, overflow, line spacing and best fit place and size the drawn glyphs.

#include "UiTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Draws the UI and returns the box around every glyph quad, in screen pixels.
Rect DrawnGlyphBounds(DrawList& list) {
    list.Reset(Screen::width(), Screen::height());
    Canvas::DrawAll(list);
    // The bounds start inside out, so the first vertex sets both corners. With nothing drawn they
    // stay that way and the width comes out negative.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const DrawVertex& v : list.vertices()) {
        // Drawn vertices count y down from the top of the screen, while world corners count it up
        // from the bottom; without the flip the two could not be compared.
        const Vector2 p(v.position.x, static_cast<float>(Screen::height()) - v.position.y);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

// The label sits in the middle of the canvas and is the one thing these tests put on it, so the
// vertices in the draw list belong to its glyphs.
Text* MakeText(test::UiWorld& w, const std::string& s, int size, Vector2 box = {100, 100}) {
    RectTransform* rt = w.Rect("Label", {.size = box});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    return t;
}

}  // namespace

TEST(TextTest, ARectangleOfThePreferredSizeHoldsTheTextAsDrawn) {
    struct Case {
        Vector2 screen;
        int fontSize;
        std::string text;
    };
    const Case cases[] = {
        {{540, 960}, 40, "Score: 12345"},
        {{1080, 1920}, 28, "Wave: 3 of 7"},
        {{777, 1380}, 41, "Level Completed"},
        {{600, 1000}, 17, "Coins earned 250"},
    };
    for (const Case& c : cases) {
        test::UiWorld w(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        // UiWorld makes the reference equal to the screen, which gives scale 1; the default scaler
        // brings in other scales. At 540×960 both axes are half the reference, so size 40 is
        // rendered at 20 pixels.
        w.canvas->scaler = {};  // 1080×1920 reference: text is rendered at fontSize × scale
        Text* t = MakeText(w, c.text, c.fontSize);
        RectTransform* rt = t->rectTransform();
        const std::string what = c.text + " at " + std::to_string(c.fontSize);
        const float width = t->preferredWidth();
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        // The height depends on how the text wraps, so the width has to be set first; measured
        // earlier, this would be the height for the 100-unit box.
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, t->preferredHeight());
        w.Step();
        EXPECT_EQ(t->layout().lineCount(), 1) << what << ": fits on one line";
        // lineHeight is in rendered pixels and the preferred height in canvas units, hence the
        // conversion.
        EXPECT_NEAR(t->preferredHeight(), t->layout().lineHeight * t->unitsPerPixel(), 1e-3f) << what;

        // The glyphs lie within the pen's advance (give or take a pixel of bearing at the
        // ends) and cover nearly all of it.
        DrawList list;
        const Rect glyphs = DrawnGlyphBounds(list);
        Vector2 corners[4];
        rt->GetWorldCorners(corners);
        const float scale = w.canvas->scaleFactor();
        EXPECT_GE(glyphs.xMin(), corners[0].x - 1.5f) << what;
        EXPECT_LE(glyphs.xMax(), corners[0].x + width * scale + 1.5f) << what;
        // The glyphs may fall short of the advance by a fifth of the rendered font size: 0.2 × 40
        // × 0.5 = 4 pixels in the first case.
        EXPECT_GT(glyphs.width, width * scale - 0.2f * static_cast<float>(c.fontSize) * scale) << what;
        EXPECT_GE(glyphs.yMin(), corners[0].y - 1.5f) << what;
        EXPECT_LE(glyphs.yMax(), corners[2].y + 1.5f) << what;

        // Half a pixel narrower, and it no longer fits.
        t->verticalOverflow = VerticalWrapMode::Overflow;
        // Dividing by the scale turns half a screen pixel into canvas units: one unit at scale
        // 0.5. Vertical overflow is already on, because the rectangle is one line high and would
        // cut off the second line. The layout follows these changes without a Step.
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width - 0.5f / scale);
        EXPECT_EQ(t->layout().lineCount(), 2) << what << ": wraps";
        EXPECT_NEAR(t->preferredHeight(), 2 * t->layout().lineHeight * t->unitsPerPixel(), 1e-3f) << what;
        t->verticalOverflow = VerticalWrapMode::Truncate;
        EXPECT_EQ(t->layout().lineCount(), 1) << what << ": the second line does not fit the height";
    }
}

TEST(TextTest, PreferredSizeOfSeveralLines) {
    test::UiWorld w;
    Text* t = MakeText(w, "Level 1\nWave: 12 of 20", 30, {1000, 1000});
    // Reference and screen are equal here, so a pixel is a unit and layout values compare directly
    // with preferred sizes. The box is wide enough that the newline alone breaks the text. The
    // height is kept from before the spacing changes.
    const float lineHeight = t->layout().lineHeight;
    EXPECT_EQ(t->layout().lineCount(), 2);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * lineHeight);
    EXPECT_FLOAT_EQ(t->preferredWidth(), t->layout().width()) << "the widest line";
    t->lineSpacing = 1.5f;
    // Spacing stretches the step from one line to the next, not the last line itself: 1.5 + 1 =
    // 2.5 line heights, where a factor on both lines would give 3.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2.5f * lineHeight);
    const auto& g = t->layout().glyphs;
    // Gives the y of a line's first glyph, or -1 when the line has none. Both lines begin with a
    // capital, so the difference is the line step to within the 2 pixels allowed.
    const auto firstOf = [&](int line) {
        for (const GlyphQuad& q : g)
            if (q.line == line) return q.y;
        return -1.f;
    };
    EXPECT_NEAR(firstOf(1) - firstOf(0), 1.5f * lineHeight, 2.f) << "the second line moved down";
}

TEST(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float across, down;  // 0 left/top, 0.5 centre, 1 right/bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},      {TextAnchor::UpperCenter, 0.5f, 0},
                          {TextAnchor::MiddleRight, 1, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerLeft, 0, 1},      {TextAnchor::LowerRight, 1, 1}};
    for (const Case& c : cases) {
        test::UiWorld w;
        Text* t = MakeText(w, "Hi", 40, {400, 200});
        t->alignment = c.anchor;
        w.Step();
        DrawList list;
        const Rect glyphs = DrawnGlyphBounds(list);
        // The 400×200 box centred on the 540×960 screen: (540 - 400) / 2 = 70 and (960 - 200) / 2
        // = 380.
        const Rect box{70, 380, 400, 200};
        // Slack is the room the text leaves free, and the anchor's fraction of it is the expected
        // gap: none for left, half for centre, all of it for right.
        const float slackX = 400 - t->preferredWidth() + 3;
        const float slackY = 200 - t->preferredHeight() + 3;
        const std::string what = "anchor " + std::to_string(static_cast<int>(c.anchor));
        // The glyphs sit in the part of the box the anchor picks.
        EXPECT_NEAR(glyphs.xMin() - box.xMin(), c.across * slackX, t->preferredWidth() * 0.25f + 3) << what;
        // Measured down from the top edge, because y grows upwards here. The tolerance is wider
        // than across, as the glyphs do not fill the height of their line.
        EXPECT_NEAR(box.yMax() - glyphs.yMax(), c.down * slackY, t->preferredHeight() * 0.4f + 3) << what;
        EXPECT_TRUE(box.Contains(glyphs.min()) && glyphs.xMax() <= box.xMax() && glyphs.yMax() <= box.yMax())
            << what;
    }
}

TEST(TextTest, OverflowSettings) {
    test::UiWorld w;
    Text* t = MakeText(w, "one two three four five six", 20, {80, 50});
    const float lineHeight = t->layout().lineHeight;
    // Together these pin the line height between 50 / 3 and 25, so two lines fit and a third does
    // not; the count of 2 below then comes from truncation.
    ASSERT_LT(2 * lineHeight, 50.f);
    ASSERT_GT(3 * lineHeight, 50.f);
    EXPECT_EQ(t->layout().lineCount(), 2) << "wrapped, and truncated to the lines that fit";
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_GT(t->layout().lineCount(), 3) << "every wrapped line";
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->layout().lineCount(), 1) << "one long line";
    EXPECT_GT(t->layout().width(), 80.f);
}

TEST(TextTest, BestFitPicksTheLargestSizeThatFits) {
    test::UiWorld w;
    Text* t = MakeText(w, "Not enough diamonds", 12, {200, 60});
    // With best fit the size is taken from the range 8 to 80, so the 12 passed to MakeText does
    // not limit it.
    t->bestFit = true;
    t->bestFitMinSize = 8;
    t->bestFitMaxSize = 80;
    const float small = t->layout().lineHeight;
    EXPECT_LE(t->layout().height(), 60.f);
    EXPECT_LE(t->layout().width(), 200.f);
    EXPECT_GT(small, 20.f) << "larger than the 12 it was given";
    // The anchors coincide, so sizeDelta is the size of the rectangle itself.
    t->rectTransform()->sizeDelta = {400, 120};
    EXPECT_GT(t->layout().lineHeight, small) << "more room, larger text";
    EXPECT_LE(t->layout().height(), 120.f);
    t->rectTransform()->sizeDelta = {4, 4};
    EXPECT_NEAR(t->layout().lineHeight, Font::Default()->LineHeight(8), 1e-3f)
        << "nothing fits: the smallest";
}
