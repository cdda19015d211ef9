// The help and credits pages of the pause menu, as a player reaches them: tapped open
// from the paused game, built from data/pages, the credits rolling and the help page
// swiped while play stays paused, and closed again by Back or the back key.

#include "PlaySession.h"

#include "framework/tindral/ui/ScrollBox.h"
#include "framework/tindral/ui/ScrollBoxSwipe.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;
using test::PlaySession;
using test::Tap;
namespace U = Quarnel::Tindral::UI;

namespace {

// Drives the pause menu's credits and help pages through taps, drags and key presses in a loaded
// gameplay scene. Each test pauses play first, so the time scale is 0 from there on and only what
// runs on unscaled time can move. The page's scroll box is found by its path, and a failed lookup
// gives null, which the tests assert on before they read positions. Closing a page has to lead
// back to the pause menu with play still paused.
U::ScrollBox* BoxOf(const std::string& page) {
    GameObject* go = GameObject::Find("HUD/" + page + "/Frame/ScrollBox");
    return go ? go->GetComponent<U::ScrollBox>() : nullptr;
}

// A path that finds nothing also counts as not shown, so each test that expects an object to be
// hidden expects the same path to be shown at another point.
bool Shown(const std::string& path) {
    Transform* t = GameObject::Find("HUD")->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
}

// The key is down for one frame and up for the next, so two calls in a row are two separate
// presses. The help test needs that: the first closes the page, the second resumes play.
void PressBack(PlaySession& s) {
    s.gw().input().KeyDown(KeyCode::Escape);
    s.gw().Step();
    s.gw().input().KeyUp(KeyCode::Escape);
    s.gw().Step();
}

}  // namespace

TEST(PausePagesTest, CreditsRollFromThePauseMenuWhilePlayStaysPaused) {
    PlaySession s;
    s.Begin();
    // Capture starts before the taps, so warnings logged while the page is opened and built are
    // caught too.
    LogCapture log;
    Tap(s.gw(), "HUD/PauseBtn");
    ASSERT_EQ(Time::timeScale(), 0);
    Tap(s.gw(), "HUD/PauseMenu/Frame/Credits");
    EXPECT_TRUE(Shown("CreditsPage"));
    EXPECT_FALSE(Shown("PauseMenu")) << "the page takes the pause menu's place";

    U::ScrollBox* box = BoxOf("CreditsPage");
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->contentHeight, 2000.f) << "built from data/pages/credits.txt";
    Transform* content = box->content()->transform();
    EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "STARLANCE");
    for (const LogLine& l : log.lines()) EXPECT_NE(l.level, LogLevel::Warning) << l.text;
    const float start = box->ContentY();
    EXPECT_LT(start, 0) << "the roll starts below the box";
    s.gw().Run(2);
    EXPECT_GT(box->ContentY(), start + 100) << "rolling on unscaled time";
    EXPECT_EQ(Time::timeScale(), 0);

    Tap(s.gw(), "HUD/CreditsPage/Frame/Back");
    EXPECT_FALSE(Shown("CreditsPage"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(Time::timeScale(), 0) << "still paused";
}

TEST(PausePagesTest, TheHelpPageSwipesAndTheBackKeyClosesIt) {
    PlaySession s;
    s.Begin();
    Tap(s.gw(), "HUD/PauseBtn");
    Tap(s.gw(), "HUD/PauseMenu/Frame/Help");
    ASSERT_TRUE(Shown("HelpPage"));
    U::ScrollBox* box = BoxOf("HelpPage");
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->contentHeight, box->size().y) << "longer than the box: there is something to swipe";
    EXPECT_EQ(box->ContentY(), 0) << "opens at the top";

    // A drag up over the box, 30 pixels a frame for ten frames, then let go.
    s.gw().input().PointerDown(0, {270, 400});
    s.gw().Step();
    // The pointer goes from 430 to 700 with a frame after each move, so the release at 700 adds no
    // movement of its own.
    for (int i = 1; i <= 10; ++i) {
        s.gw().input().PointerMove(0, {270, 400.f + 30.f * static_cast<float>(i)});
        s.gw().Step();
    }
    s.gw().input().PointerUp(0, {270, 700});
    s.gw().Step();
    const float released = box->ContentY();
    EXPECT_GT(released, 0);
    s.gw().Run(1);
    EXPECT_GT(box->ContentY(), released) << "momentum carries it on";
    // The furthest scroll puts the end of the content at the bottom edge of the box, and momentum
    // must not go past it.
    EXPECT_LE(box->ContentY(), box->contentHeight - box->size().y);
    EXPECT_EQ(Time::timeScale(), 0);

    PressBack(s);
    EXPECT_FALSE(Shown("HelpPage"));
    EXPECT_TRUE(Shown("PauseMenu")) << "back on the pause menu, not in play";
    EXPECT_EQ(Time::timeScale(), 0);
    PressBack(s);
    EXPECT_EQ(Time::timeScale(), 1) << "a second press resumes play";
}
