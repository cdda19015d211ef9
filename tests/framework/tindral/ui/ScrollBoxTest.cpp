// Scroll boxes: the page built into the box's content, the start element at the top,
// the credits roll with its wrap-around, and the swipe with momentum and a bounce at
// both ends, driven through the engine's input on unscaled time.

#include "PageWorld.h"

#include "framework/tindral/ui/ScrollBox.h"
#include "framework/tindral/ui/ScrollBoxAutoScroll.h"
#include "framework/tindral/ui/ScrollBoxSwipe.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using test::PageWorld;
namespace U = Quarnel::Tindral::UI;

namespace {

// A 400 × 300 box at the screen's centre (x 70-470, y 330-630 on the 540 × 960 screen)
// holding `script`, with companion C when given; built in its first frame.
struct Box {
    explicit Box(PageWorld& w, const std::string& script,
                 const std::function<void(U::ScrollBox&)>& setup = {}, Vector2 size = {400, 300}) {
        RectTransform* rt = w.Box("ScrollBox", size);
        object = rt->gameObject();
        object->SetActive(false);
        box = object->AddComponent<U::ScrollBox>();
        box->script = script;
        if (setup) setup(*box);
    }
    template <class C>
    C* With() {
        return object->AddComponent<C>();
    }
    void Show() { object->SetActive(true); }

    GameObject* object = nullptr;
    U::ScrollBox* box = nullptr;
};

constexpr float kFrame = 1.f / 60.f;
const float kDamping = 1 / (kFrame * 0.99f + 1);

}  // namespace

TEST(ScrollBoxTest, ThePageIsBuiltIntoTheContentBeforeTheFirstFrame) {
    PageWorld w;
    Box b(w, "text=A\ntext=B");
    b.Show();
    GameObject* content = b.box->content();
    ASSERT_NE(content, nullptr) << "made when the box is created";
    EXPECT_EQ(content->name(), "Content");
    EXPECT_EQ(content->transform()->parent(), b.object->transform());
    EXPECT_EQ(b.box->contentHeight, 0) << "not built yet";
    w.fw.Step();
    ASSERT_EQ(content->transform()->childCount(), 2);
    EXPECT_EQ(content->transform()->GetChild(1)->gameObject()->name(), "B");
    const float h = PageWorld::SizeOf(content->transform()->GetChild(0)->gameObject()).y;
    EXPECT_NEAR(b.box->contentHeight, 2 * (h + 2), 1e-3f);
    EXPECT_EQ(b.box->ContentY(), 0) << "the top of the page at the top of the box";

    b.box->script = "text=C";
    w.fw.Step();
    EXPECT_EQ(content->transform()->childCount(), 2) << "built once";
}

TEST(ScrollBoxTest, StartShowsTheNamedLineAtTheTop) {
    struct Row {
        std::string start;
        int element;  // the child expected at the top, -1 for none
        float half;   // how far its top lies above its centre
    };
    // Third is a left-aligned line (its centre left of the page's middle): the page still
    // keeps its x, so nothing of it leaves the box sideways. The logo is an image 60 high:
    // with no font size, half its height puts its top edge at the box's top.
    for (const Row& r : {Row{"Third", 2, 16}, Row{"logo", 4, 30}, Row{"Nothing", -1, 0}, Row{"", -1, 0}}) {
        SCOPED_TRACE(r.start);
        PageWorld w;
        test::AddSprite(w.bank, "logo", 100, 60);
        Box b(w, "text=First\ntext=Second\ntextAlignment=left\ntext=Third\ntext=Fourth\nimage=logo",
              [&](U::ScrollBox& s) {
                  s.start = r.start;
                  s.assetBank = w.bank;
              });
        b.Show();
        w.fw.Step();
        EXPECT_EQ(b.box->content()->GetComponent<RectTransform>()->anchoredPosition.x, 0);
        if (r.element < 0) {
            EXPECT_EQ(b.box->ContentY(), 0);
            continue;
        }
        GameObject* top = b.box->content()->transform()->GetChild(r.element)->gameObject();
        ASSERT_EQ(top->name(), r.start);
        const float y = PageWorld::At(top).y;
        EXPECT_NEAR(b.box->ContentY(), 150 - y - r.half, 1e-3f)
            << "H/2 - the element's y - half its font size";
        // On screen the element's top (its centre plus the half) is at the box's top.
        EXPECT_NEAR(b.box->ContentY() + y + r.half, 150, 1e-3f);
    }
}

TEST(ScrollBoxTest, AnExternalScriptIsUsedWhenAskedForAndThere) {
    for (const bool given : {true, false}) {
        PageWorld w;
        auto asset = std::make_shared<TextAsset>();
        asset->text = "text=From the asset";
        Box b(w, "text=Inline", [&](U::ScrollBox& s) {
            s.useExternalScript = true;
            if (given) s.externalScript = {asset, "pages/about.txt"};
        });
        b.Show();
        w.fw.Step();
        ASSERT_EQ(b.box->content()->transform()->childCount(), 1);
        EXPECT_EQ(b.box->content()->transform()->GetChild(0)->gameObject()->name(),
                  given ? "From the asset" : "Inline");
    }
}

TEST(ScrollBoxTest, CreditsRollUpFromBelowAndStartAgainOnceOutAtTheTop) {
    // A page 1000 high in a box 400 high at 50 a second starts 400 below the top edge
    // and comes round again after (1000 + 400) / 50 = 28 seconds.
    PageWorld w;
    Box b(w, "y+=1000", {}, {400, 400});
    auto* roll = b.With<U::ScrollBoxAutoScroll>();
    b.Show();
    EXPECT_EQ(roll->scrollBox.get(), b.box) << "the box on the same object";
    w.fw.Step();
    EXPECT_EQ(b.box->contentHeight, 1000);
    EXPECT_NEAR(b.box->ContentY(), -400 + 50 * kFrame, 1e-3f);
    int frames = 1;
    float last = b.box->ContentY();
    while (frames < 60 * 40) {
        w.fw.Step();
        ++frames;
        if (b.box->ContentY() < last) break;  // came round
        last = b.box->ContentY();
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 28, 2 * kFrame);
    EXPECT_NEAR(b.box->ContentY(), -400, 1e-3f);
    Time::SetTimeScale(0);
    w.fw.Step(60);
    EXPECT_NEAR(b.box->ContentY(), -350, 0.01f) << "it rolls on while the game is paused";
}

// ---- swipe ---------------------------------------------------------------------------

namespace {
struct SwipeBox {
    explicit SwipeBox(PageWorld& w, const std::string& script = "y+=1000",
                      const std::function<void(U::ScrollBoxSwipe&)>& setup = {})
        : world(w), b(w, script) {
        swipe = b.With<U::ScrollBoxSwipe>();
        if (setup) setup(*swipe);
        b.Show();
        w.fw.Step();
    }
    void Down(Vector2 at) { Input(&InputSystem::PointerDown, at); }
    void Move(Vector2 to) { Input(&InputSystem::PointerMove, to); }
    void Up(Vector2 at) { Input(&InputSystem::PointerUp, at); }
    float y() const { return b.box->ContentY(); }
    float speed() const { return swipe->speed().y; }

    PageWorld& world;
    Box b;
    U::ScrollBoxSwipe* swipe = nullptr;

private:
    void Input(void (InputSystem::*fn)(int, Vector2), Vector2 at) {
        (world.fw.game().input().*fn)(0, at);
        world.fw.Step();
    }
};
}  // namespace

TEST(ScrollBoxTest, ADragGivesThePageASpeedThatCarriesItOnAndDecays) {
    PageWorld w;
    SwipeBox s(w);
    s.Down({270, 400});
    EXPECT_EQ(s.y(), 0);
    EXPECT_EQ(s.speed(), 0) << "a press alone does not move the page";
    s.Move({270, 500});  // 100 pixels up in one frame of 1/60 s
    const float added = 100 * 10 * kFrame;
    EXPECT_NEAR(added, 16.67f, 0.01f);
    EXPECT_NEAR(s.y(), added, 1e-3f) << "moved by the speed in that frame";
    EXPECT_NEAR(s.speed(), added * kDamping, 1e-3f);
    s.Up({270, 500});
    const float released = s.speed();
    EXPECT_NEAR(released, added * kDamping * kDamping, 1e-3f) << "only damping after the release";
    const float before = s.y();
    w.fw.Step();
    EXPECT_NEAR(s.y(), before + released, 1e-3f);
    EXPECT_NEAR(s.speed(), released * kDamping, 1e-3f);
    w.fw.Step(600);
    EXPECT_LT(s.speed(), 0.01f);
    EXPECT_GT(s.y(), 100.f) << "the momentum carried it on";
}

TEST(ScrollBoxTest, TheSwipeBouncesBackAtBothEnds) {
    {
        PageWorld w;
        SwipeBox s(w);
        s.Down({270, 500});
        s.Move({270, 440});  // down past the top of the page
        EXPECT_EQ(s.y(), 0) << "stops at the top";
        EXPECT_NEAR(s.speed(), 60 * 10 * kFrame * 0.05f * kDamping, 1e-3f) << "5 % of the speed, upwards";
    }
    {
        PageWorld w;
        SwipeBox s(w);
        s.b.box->SetContentY(695);  // the bottom is at 1000 - 300 = 700
        s.Down({270, 400});
        s.Move({270, 460});
        EXPECT_EQ(s.y(), 700) << "stops at the bottom";
        EXPECT_NEAR(s.speed(), -60 * 10 * kFrame * 0.05f * kDamping, 1e-3f) << "5 % of the speed, downwards";
    }
    {
        PageWorld w;
        SwipeBox s(w, "y+=100");  // shorter than the box
        s.Down({270, 400});
        s.Move({270, 500});
        EXPECT_EQ(s.y(), 0) << "a short page keeps its top at the box's top";
    }
}

TEST(ScrollBoxTest, TheSwipeMovesOnlyOnItsAxesOverTheBoxAndWhilePaused) {
    {
        PageWorld w;
        SwipeBox s(w, "y+=1000", [](U::ScrollBoxSwipe& sw) { sw.vertical = false; });
        s.Down({270, 400});
        s.Move({370, 500});
        s.Up({370, 500});
        EXPECT_EQ(s.y(), 0) << "neither axis: the content never moves";
        EXPECT_EQ(s.b.box->content()->GetComponent<RectTransform>()->anchoredPosition.x, 0);
    }
    {
        PageWorld w;
        SwipeBox s(w, "y+=1000", [](U::ScrollBoxSwipe& sw) { sw.horizontal = true; });
        s.Down({270, 400});
        s.Move({300, 500});
        EXPECT_NEAR(s.b.box->content()->GetComponent<RectTransform>()->anchoredPosition.x, 30 * 10 * kFrame,
                    1e-3f);
    }
    {
        PageWorld w;
        SwipeBox s(w);
        s.Down({270, 100});  // below the box
        s.Move({270, 300});
        EXPECT_EQ(s.y(), 0) << "the pointer is not over the box";
        s.Move({270, 400});  // over it now: no jump from where it was
        EXPECT_EQ(s.y(), 0);
        s.Move({270, 430});
        EXPECT_NEAR(s.y(), 30 * 10 * kFrame, 1e-3f);
    }
    {
        PageWorld w;
        SwipeBox s(w);
        Time::SetTimeScale(0);
        s.Down({270, 400});
        s.Move({270, 500});
        EXPECT_NEAR(s.y(), 100 * 10 * kFrame, 1e-3f) << "unscaled time";
    }
}

TEST(ScrollBoxTest, MovesAreInWorldUnits) {
    // On a canvas of reference 1080 × 1920 shown on the 540 × 960 screen a canvas unit
    // is two screen pixels: a drag of 100 pixels moves the page by 16.67 pixels, which
    // is 33.3 of its own units. The box covers y 405-555 on screen.
    PageWorld w;
    w.canvas->scaler.referenceResolution = {1080, 1920};
    SwipeBox s(w);
    s.Down({270, 420});
    s.Move({270, 520});
    EXPECT_NEAR(s.y(), 2 * 100 * 10 * kFrame, 1e-2f);
}

TEST(ScrollBoxTest, IsMouseOverCountsTheLeftAndBottomEdgesIn) {
    PageWorld w;
    Box b(w, "");
    b.Show();
    w.fw.Step();
    struct Row {
        Vector2 at;
        bool over;
    };
    for (const Row& r : {Row{{70, 330}, true}, Row{{469.5f, 629.5f}, true}, Row{{470, 400}, false},
                         Row{{200, 630}, false}, Row{{69.9f, 400}, false}}) {
        w.fw.game().input().PointerMove(0, r.at);
        w.fw.game().input().PointerDown(0, r.at);
        w.fw.Step();
        EXPECT_EQ(b.box->isMouseOver(), r.over) << r.at.x << ", " << r.at.y;
        w.fw.game().input().PointerUp(0, r.at);
        w.fw.Step();
    }
}
