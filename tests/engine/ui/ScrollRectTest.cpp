// Scroll views: a drag scrolls the content, the ends clamp or spring back, the normalised
// position and a linked scrollbar follow, and the viewport clips what lies outside it.

#include "UiTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a vertical scroll view with pointer presses, moves and releases, and reads the result
// from the content's anchored position. ScrollWorld wires up the viewport with its mask, the
// content with twelve items, the linked scrollbar and the ScrollRect, then steps once so the first
// drag meets a finished layout. The tests pick the movement type and whether inertia is on. With
// 1200 of content in a 400 high viewport, the content's y runs from 0 at the top to 800 at the
// bottom, while the normalised position runs from 1 down to 0.
const test::Placement kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// A 300×400 vertical scroll view in the middle of the screen (x 120..420, y 280..680)
// over content 1200 high, its top at the viewport's top; a scrollbar at its right.
struct ScrollWorld : test::UiWorld {
    explicit ScrollWorld(MovementType movement = MovementType::Clamped, bool withInertia = false) {
        RectTransform* root = Rect("Scroll View", {.size = {300, 400}});
        root->gameObject()->AddComponent<Image>();
        viewport = Rect("Viewport", kStretch, root);
        viewport->gameObject()->AddComponent<RectMask>();
        // Anchored and pivoted at the viewport's top edge, so anchoredPosition.y is directly the
        // distance scrolled: it grows as the content moves up.
        content = Rect("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}}, viewport);
        for (int i = 0; i < 12; ++i) {
            // Items are 90 high at a pitch of 100, so item i covers i * 100 to i * 100 + 90 below
            // the content's top.
            Image* item = Panel("Item" + std::to_string(i),
                                {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * i}, {0, 90}}, content);
            items.push_back(item->rectTransform());
        }
        // The bar's left edge sits on the view's right edge, which puts it at x 420 to 440,
        // outside the viewport and its mask.
        RectTransform* bar = Rect("Scrollbar", {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {20, 0}}, root);
        bar->gameObject()->AddComponent<Image>();
        RectTransform* area = Rect("Sliding Area", kStretch, bar);
        RectTransform* handle = Rect("Handle", kStretch, area);
        handle->gameObject()->AddComponent<Image>();
        scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
        scrollbar->handleRect = handle;
        scrollbar->direction = SlideDirection::BottomToTop;

        scroll = root->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        scroll->movementType = movement;
        // Off by default here, so that a drag ends where the pointer ends and positions can be
        // compared exactly.
        scroll->inertia = withInertia;
        scroll->verticalScrollbar = scrollbar;
        Step();
    }
    // Presses at `from`, moves past the drag threshold, then by `by`, and releases.
    void Scroll(Vector2 from, Vector2 by) {
        // The first move goes 20 pixels the same way as the drag just to get past the threshold.
        // Those pixels do not scroll, so the content moves by `by` alone.
        const Vector2 start = from + Vector2(0, by.y < 0 ? -20 : 20);
        Press(from);
        Move(start);
        Move(start + by);
        Release(start + by);
    }
    float contentY() const { return content->anchoredPosition.y; }

    RectTransform* viewport;
    RectTransform* content;
    std::vector<RectTransform*> items;
    Scrollbar* scrollbar;
    ScrollRect* scroll;
};

}  // namespace

TEST(ScrollRectTest, DraggingScrollsAndReportsTheNormalizedPosition) {
    ScrollWorld w;
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 1) << "at the top";
    w.Scroll({270, 400}, {0, 200});
    EXPECT_FLOAT_EQ(w.contentY(), 200);
    // 200 of the 800 that can scroll is a quarter, and the position counts down from 1.
    EXPECT_NEAR(w.scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
    EXPECT_NEAR(w.scrollbar->value, 0.75f, 1e-5f) << "the linked scrollbar follows";
    EXPECT_NEAR(w.scrollbar->size, 1.f / 3.f, 1e-5f) << "it shows the part in view";
    // Item 2's centre is 200 + 45 below the content's top, which began at y 680 and has moved up
    // by 200.
    EXPECT_NEAR(test::CentreOf(w.items[2]).y, 680 - 245 + 200, 1e-3f) << "the items moved with the content";

    w.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(w.contentY(), 400);
    w.scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(w.contentY(), 800) << "0 is the bottom";
    // The scrollbar takes over a position set from code on the next frame, so the step has to come
    // before the check.
    w.Step();
    EXPECT_NEAR(w.scrollbar->value, 0, 1e-5f);
}

TEST(ScrollRectTest, ClampedContentStopsAtTheEnds) {
    ScrollWorld w(MovementType::Clamped);
    // One drag cannot cover the whole range: from y 300 it ends at 670, just inside the viewport.
    // Three of them ask for 1050, well past the 800 available.
    w.Scroll({270, 300}, {0, 350});
    w.Scroll({270, 300}, {0, 350});
    w.Scroll({270, 300}, {0, 350});
    EXPECT_FLOAT_EQ(w.contentY(), 800);
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 0);
    w.Scroll({270, 650}, {0, -350});
    w.Scroll({270, 650}, {0, -350});
    w.Scroll({270, 650}, {0, -350});
    EXPECT_FLOAT_EQ(w.contentY(), 0);
    EXPECT_FLOAT_EQ(w.scroll->verticalNormalizedPosition(), 1);
}

TEST(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
    ScrollWorld w(MovementType::Elastic);
    w.Press({270, 400});
    w.Move({270, 380});
    // The pointer ends below the viewport's lower edge at 280, and the drag still belongs to the
    // scroll view.
    w.Move({270, 180});  // 200 down, past the top
    EXPECT_LT(w.contentY(), 0) << "pulled past the top";
    EXPECT_GT(w.contentY(), -200) << "but less than the pointer moved";
    const float stretched = w.contentY();
    w.Move({270, 80});
    EXPECT_LT(w.contentY(), stretched);
    EXPECT_GT(w.contentY() - stretched, -100) << "each further pixel stretches less";
    w.Release({270, 80});
    // The spring works only after the release and over several frames, so time has to pass before
    // the content is back.
    w.tw.Run(1.f);
    EXPECT_NEAR(w.contentY(), 0, 0.01f) << "back at the top";
    // Exact equality, so the velocity must be set to zero at the end and not merely fade towards
    // it.
    EXPECT_EQ(w.scroll->velocity(), Vector2(0, 0));
}

TEST(ScrollRectTest, InertiaCarriesTheContentOnAfterRelease) {
    ScrollWorld w(MovementType::Clamped, true);
    w.Press({270, 300});
    // Several moves in a row give the scroll view a steady speed to carry on with, where a single
    // jump would not resemble a flick.
    for (int i = 1; i <= 6; ++i) w.Move({270, 300.f + 20.f * static_cast<float>(i)});
    w.Release({270, 420});
    const float released = w.contentY();
    EXPECT_GT(w.scroll->velocity().y, 0);
    w.Step(10);
    EXPECT_GT(w.contentY(), released) << "glides on";
    w.tw.Run(5.f);
    EXPECT_EQ(w.scroll->velocity(), Vector2(0, 0)) << "and comes to rest";
    // Clamping holds for the glide as well: inertia may not carry the content past its end.
    EXPECT_LE(w.contentY(), 800.f);
}

TEST(ScrollRectTest, DraggingTheScrollbarMovesTheContent) {
    ScrollWorld w;
    // Writing the scrollbar moves the content at once, so the link works in both directions and
    // needs no Step this way.
    w.scrollbar->SetValue(0);
    EXPECT_FLOAT_EQ(w.contentY(), 800);
    // The handle is a third of the track (y 280..680): drag it from the bottom to the top.
    const float handleCentre = 280 + 400.f / 6.f;
    // The handle is 400 / 3 high, so its centre can travel only 400 - 133.3 = 266.7 pixels. x 430
    // is the middle of the bar.
    w.Drag({430, handleCentre}, {430, handleCentre + 400 - 400.f / 3.f}, 4);
    EXPECT_NEAR(w.contentY(), 0, 1e-3f);
    EXPECT_NEAR(w.scroll->verticalNormalizedPosition(), 1, 1e-5f);
}

TEST(ScrollRectTest, AButtonInTheContentClicksOnATapButNotOnADrag) {
    ScrollWorld w;
    auto* button = w.items[1]->gameObject()->AddComponent<Button>();
    auto* recorder = GameObject::Create("Levels")->AddComponent<test::Recorder>();
    button->onClick.push_back(test::Bind(recorder, "Click"));
    const Vector2 onButton = test::CentreOf(w.items[1]);
    w.Tap(onButton);
    EXPECT_EQ(recorder->clicks, 1);
    // The pointer ends 120 above where it pressed and the button has moved up by 100, so it is
    // still over the button on release. The click is dropped because of the drag, not because the
    // pointer left.
    w.Scroll(onButton, {0, 100});
    EXPECT_EQ(recorder->clicks, 1) << "the drag went to the scroll view";
    EXPECT_FLOAT_EQ(w.contentY(), 100);
}

TEST(ScrollRectTest, TheViewportClipsDrawingAndHits) {
    ScrollWorld w;
    // The viewport now shows 50 to 450 below the content's top. Item 0 keeps its lower 40, item 4
    // its upper 50, and item 5 starts at 500, out of view.
    w.content->anchoredPosition.y = 50;  // items 0 and 4 half in view
    w.Step();
    auto* hidden = w.items[6]->gameObject()->AddComponent<Button>();  // below the viewport
    auto* recorder = GameObject::Create("Levels")->AddComponent<test::Recorder>();
    hidden->onClick.push_back(test::Bind(recorder, "Click"));
    const Vector2 below = test::CentreOf(w.items[6]);
    // Guards the test itself: a point inside the viewport would prove nothing about clipping.
    ASSERT_LT(below.y, 280);
    w.Tap(below);
    EXPECT_EQ(recorder->clicks, 0) << "outside the viewport it cannot be hit";

    DrawList list;
    list.Reset(540, 960);
    Canvas::DrawAll(list);
    int clippedQuads = 0;
    for (const DrawCommand& c : list.commands()) {
        // The images of the view, the bar and its handle are not under the mask, so their commands
        // carry no clip box.
        if (!c.clipped) continue;
        EXPECT_EQ(c.clip, (PixelBox{120, 280, 300, 400}));
        // One command may hold several quads, so quads are counted by their six indices each
        // rather than by commands.
        clippedQuads += static_cast<int>(c.indexCount / 6);
    }
    EXPECT_EQ(clippedQuads, 5) << "items 0 to 4, in view or partly, and no others";
}
