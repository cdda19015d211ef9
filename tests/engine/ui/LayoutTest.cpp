// Canvas scaling and rectangle layout: anchors, pivots, sizes at two screen shapes; and
// that layout is kept, not redone, while nothing changes.

#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how canvas scaling and anchored rectangles turn into screen pixels, and how seldom that
// work is repeated. Shared placements are laid out at two screen shapes and compared by their
// corners, and further tests change scales, sizes, positions or the hierarchy and look again. Some
// tests run a Step first and others read straight after an edit, so both the frame update and the
// on-demand path are covered. Version and build counters show when a layout was kept and when it
// was redone.
struct LayoutCase {
    const char* what;
    test::Placement place;
    Vector2 bottomLeft, topRight;  // screen pixels
};

// Compares corner 0, the bottom left, with corner 2, the top right. Two opposite corners are
// enough for the unrotated rectangles used here.
void ExpectCorners(RectTransform* rt, Vector2 bottomLeft, Vector2 topRight, const char* what) {
    Vector2 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f) << what;
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f) << what;
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f) << what;
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f) << what;
}

// Lays the cases out on a canvas with the 1080×1920 reference and checks each.
void CheckLayouts(int screenWidth, int screenHeight, const std::vector<LayoutCase>& cases) {
    test::UiWorld w(screenWidth, screenHeight);
    w.canvas->scaler = {};  // 1080×1920, match 0.5
    std::vector<RectTransform*> rects;
    // The rectangles are siblings directly on the canvas, so each case is measured against the
    // whole canvas and none affects another.
    for (const LayoutCase& c : cases) rects.push_back(w.Rect(c.what, c.place));
    w.Step();
    for (size_t i = 0; i < cases.size(); ++i)
        ExpectCorners(rects[i], cases[i].bottomLeft, cases[i].topRight, cases[i].what);
}

// The fields are the two anchors, the pivot, the anchored position and the size. Where the anchors
// are apart, the size is added to the span between them, so zero fills the parent exactly.
const test::Placement kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
// A negative size insets the rectangle: -100 across a centred pivot leaves 50 units on each side,
// and -200 leaves 100 at the top and bottom. At half a pixel per unit these are 25 and 50 pixels.
const test::Placement kMargins{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}};
// Anchor and pivot are both the top left corner, so the position is the offset of that corner. On
// 1920 units the top is at 1880 and the bottom at 1780, or 940 and 890 pixels at half scale.
const test::Placement kTopLeft{{0, 1}, {0, 1}, {0, 1}, {20, -40}, {200, 100}};
const test::Placement kBottomRight{{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 150}};
const test::Placement kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}};
// With the pivot in its own bottom left corner, the rectangle grows up and right from the point.
// At half scale, 540 + 100 gives x 320 and 960 + 50 gives y 505.
const test::Placement kCentreCornerPivot{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {200, 100}};
// Mixed anchors: apart in x, so the width follows the parent, but together in y, so 160 is the
// actual height.
const test::Placement kTopBar{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160}};

}  // namespace

TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // For 2160×960 the ratios are 2 and 0.5, with base 2 logs of 1 and -1. Match 0.25 blends them
    // to 0.75 - 0.25 = 0.5, and 2 to the power 0.5 is 1.414. An even blend gives exactly 1, where
    // a plain average of the ratios would give 1.25.
    const Case cases[] = {
        {{540, 960}, 0.5f, 0.5f},          {{1080, 1920}, 0.f, 1.f}, {{2160, 960}, 0.5f, 1.f},
        {{2160, 960}, 0.f, 2.f},           {{2160, 960}, 1.f, 0.5f}, {{2160, 960}, 0.25f, 1.41421356f},
        {{1080, 3840}, 0.5f, 1.41421356f},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(RectTransformTest, AnchorsAndPivotsOnAPortraitPhone) {
    // 540×960 against 1080×1920: half a pixel per unit; the canvas is 1080×1920 units.
    CheckLayouts(540, 960,
                 {{"stretch", kStretch, {0, 0}, {540, 960}},
                  {"stretch with margins", kMargins, {25, 50}, {515, 910}},
                  {"top-left corner", kTopLeft, {10, 890}, {110, 940}},
                  {"bottom-right corner", kBottomRight, {385, 5}, {535, 80}},
                  {"centre", kCentre, {170, 430}, {370, 530}},
                  {"centre, corner pivot", kCentreCornerPivot, {320, 505}, {420, 555}},
                  {"top bar", kTopBar, {0, 880}, {540, 960}}});
}

TEST(RectTransformTest, AnchorsAndPivotsOnAWideScreen) {
    // 2160×960: the width ratio 2 and the height ratio 0.5 meet at a scale of 1, so the
    // canvas is 2160×960 units: stretched things widen, corner things stay in corners.
    CheckLayouts(2160, 960,
                 {{"stretch", kStretch, {0, 0}, {2160, 960}},
                  {"stretch with margins", kMargins, {50, 100}, {2110, 860}},
                  {"top-left corner", kTopLeft, {20, 820}, {220, 920}},
                  {"bottom-right corner", kBottomRight, {1850, 10}, {2150, 160}},
                  {"centre", kCentre, {880, 380}, {1280, 580}},
                  {"centre, corner pivot", kCentreCornerPivot, {1180, 530}, {1380, 630}},
                  {"top bar", kTopBar, {0, 800}, {2160, 960}}});
}

TEST(RectTransformTest, NestedRectanglesFollowTheirParentAndItsScale) {
    test::UiWorld w;
    RectTransform* panel = w.Rect("Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 100}});
    RectTransform* inner = w.Rect("Inner", {{0.5f, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}}, panel);
    // The anchors span x 200 to 300 and y 200 to 300 on screen. The size of -20 leaves 80 by 80,
    // placed 10 in from the lower left of that span.
    ExpectCorners(inner, {210, 210}, {290, 290}, "inside the panel's right half");
    // rect() is in the rectangle's own space, measured from its pivot, so the position on screen
    // does not appear in it.
    EXPECT_EQ(inner->rect(), (Rect{0, 0, 80, 80}));

    panel->transform()->SetLocalScale({2, 2, 1});
    // The panel scales about its pivot at (100, 200). The child's offset (110, 10) doubles to
    // (220, 20), and its 80 units become 160 pixels.
    ExpectCorners(inner, {320, 220}, {480, 380}, "the panel's scale carries the child");
    panel->sizeDelta = {400, 100};
    // The right half is now 200 units wide, so the child is 180 wide. Its offset (210, 10) doubles
    // to (420, 20), which gives x 520 to 880.
    ExpectCorners(inner, {520, 220}, {880, 380}, "the anchors follow the new size");
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsAndNativeSize) {
    test::UiWorld w;
    RectTransform* bar = w.Rect("Bar", kTopBar);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(bar->rect().width, 300);
    // The anchors already span the canvas's 540 units, so a width of 300 has to be stored as -240.
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, 300 - 540);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_FLOAT_EQ(bar->rect().height, 40);

    Image* icon = w.Panel("Icon", kStretch);
    icon->sprite.ptr = Sprite::Create(TextureSource::FromPixels("icon", PixelBuffer(64, 32)), "icon");
    icon->SetNativeSize();
    // The icon starts stretched over the whole canvas and must still end at the sprite's pixel
    // size.
    EXPECT_EQ(icon->rectTransform()->rect().size(), Vector2(64, 32));
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    // A tween of the local position must stick: the layout takes it in instead of undoing it.
    test::UiWorld w;
    RectTransform* r = w.Rect("Moved", kCentre);
    // Lays the rectangle out first, so that localPosition() holds its real place before the offset
    // is added to it.
    w.Step();
    r->transform()->SetLocalPosition(r->transform()->localPosition() + Vector3(30, -20, 0));
    w.Step();
    EXPECT_EQ(r->anchoredPosition, Vector2(30, -20));
    // The centre moves from (270, 480) to (300, 460), and half of 400×200 is taken off and added
    // on either side.
    ExpectCorners(r, {100, 360}, {500, 560}, "moved by the tween");
}

TEST(RectTransformTest, LayoutIsKeptUntilSomethingChanges) {
    test::UiWorld w;
    RectTransform* panel = w.Rect("Panel", kMargins);
    RectTransform* child = w.Rect("Child", kTopLeft, panel);
    w.Step();
    // rectVersion tells of changes to a rectangle's size and the transform's version of changes to
    // its place, which is why the child's two counters part ways after the resize below.
    const uint64_t panelVersion = panel->rectVersion();
    const uint64_t childVersion = child->rectVersion();
    const uint32_t childTransform = child->transform()->version();
    const uint64_t builds = w.canvas->tree().buildCount();
    w.Step(3);
    EXPECT_EQ(panel->rectVersion(), panelVersion);
    EXPECT_EQ(child->rectVersion(), childVersion);
    EXPECT_EQ(child->transform()->version(), childTransform) << "nothing moved, nothing rewritten";
    EXPECT_EQ(w.canvas->tree().buildCount(), builds);

    Screen::SetSize(600, 960);  // the canvas widens: the stretched panel changes, so does its child's place
    w.Step();
    EXPECT_NE(panel->rectVersion(), panelVersion);
    EXPECT_EQ(child->rectVersion(), childVersion) << "the child's size does not depend on the width";
    // The child hangs from the panel's left edge, but its position is relative to the panel's
    // pivot in the middle, and that moves away as the panel widens.
    EXPECT_NE(child->transform()->version(), childTransform);
    EXPECT_EQ(w.canvas->tree().buildCount(), builds) << "a resize is not a change of shape";
}

TEST(CanvasTreeTest, RebuildsWhenTheShapeOfTheTreeChanges) {
    test::UiWorld w;
    RectTransform* a = w.Rect("A", kCentre);
    RectTransform* b = w.Rect("B", kCentre);
    w.Step();
    // Writes the nodes in stored order as name<parent. A negative parent index marks the root,
    // which gets no parent part, so both the order and the links are compared.
    const auto names = [&] {
        std::string s;
        const auto& nodes = w.canvas->tree().nodes();
        for (const CanvasNode& n : nodes)
            s += n.transform->name() + (n.parent >= 0 ? "<" + nodes[n.parent].transform->name() : "") + " ";
        return s;
    };
    EXPECT_EQ(names(), "Canvas A<Canvas B<Canvas ");
    uint64_t builds = w.canvas->tree().buildCount();
    // Compares with the count from the previous change and then moves it on. It asks only for more
    // builds, not for exactly one, since a change may span several frames.
    const auto expectRebuilt = [&](const char* what, const std::string& shape) {
        w.Step();
        EXPECT_GT(w.canvas->tree().buildCount(), builds) << what;
        EXPECT_EQ(names(), shape) << what;
        builds = w.canvas->tree().buildCount();
    };
    b->transform()->SetAsFirstSibling();
    expectRebuilt("siblings reordered", "Canvas B<Canvas A<Canvas ");
    a->gameObject()->SetActive(false);
    expectRebuilt("deactivated", "Canvas B<Canvas ");
    a->gameObject()->SetActive(true);
    expectRebuilt("activated", "Canvas B<Canvas A<Canvas ");
    a->transform()->SetParent(b->transform(), false);
    expectRebuilt("reparented", "Canvas B<Canvas A<B ");
    // An object without a RectTransform still gets a node of its own in the tree.
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetParent(w.canvas->transform(), false);
    expectRebuilt("a plain object added", "Canvas B<Canvas A<B Plain<Canvas ");
    Destroy(plain);
    w.Step();  // gone at the end of this frame
    expectRebuilt("destroyed", "Canvas B<Canvas A<B ");
}

TEST(RectTransformTest, AnInactivePanelStillLaysOutWhenAsked) {
    // Menus read the rectangles of panels they have not shown yet.
    test::UiWorld w;
    w.canvas->scaler = {};
    RectTransform* panel = w.Rect("LevelPanel", kMargins);
    RectTransform* entry = w.Rect("Entry", kTopLeft, panel);
    panel->gameObject()->SetActive(false);
    // No Step has run. The margins leave 1080 - 100 by 1920 - 200 units.
    EXPECT_EQ(panel->rect().size(), Vector2(980, 1720));
    // The hidden panel's top left is at (50, 1820) units. The entry's left is then 70 and its top
    // 1780, which are 35 and 890 pixels at half scale.
    ExpectCorners(entry, {35, 840}, {135, 890}, "inside the hidden panel");
}
