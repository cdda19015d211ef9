// The back key (Escape, a phone's back button) in the gameplay scene: it pauses play,
// closes the panel on top, leaves the end panels for the menu, and leaves the revive
// offer alone.

#include "PlaySession.h"

#include "support/AdsSupport.h"

#include "engine/scene/SceneManager.h"
#include "frontend/PersistentCanvas.h"
#include "session/ReviveReward.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using test::PlaySession;
using test::Tap;

namespace {

// Presses the back key once on each of six gameplay screens and checks where that leaves the game.
// Each row of the table opens its screen in a session that has already begun, as the opening steps
// use the live HUD, player and managers. PressBack then gives the key one frame down and one frame
// up, the session runs on for the row's loading time, and the row's own checks read the panels,
// the time scale or the active scene.
void PressBack(PlaySession& s) {
    s.gw().input().KeyDown(KeyCode::Escape);
    s.gw().Step();
    s.gw().input().KeyUp(KeyCode::Escape);
    s.gw().Step();
}

// The settings panel is taken to be the canvas's first child, so reordering the children breaks
// this check. A missing canvas counts as not shown.
bool SettingsShown() {
    return PersistentCanvas::instance &&
           PersistentCanvas::instance->transform()->GetChild(0)->gameObject()->activeInHierarchy();
}

}  // namespace

TEST(BackKeyPlayTest, BackPausesClosesThePanelOnTopOrLeavesTheEndPanels) {
    struct Case {
        const char* screen;
        std::function<void(PlaySession&)> open;
        float loading;                 // seconds of loading screen after the press
        std::function<void()> expect;  // after one press of the back key
    };
    const Case cases[] = {
        {"play", [](PlaySession&) {}, 0,
         [] {
             EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
             EXPECT_EQ(Time::timeScale(), 0);
         }},
        {"pause menu", [](PlaySession& s) { Tap(s.gw(), "HUD/PauseBtn"); }, 0,
         [] {
             EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
             EXPECT_EQ(Time::timeScale(), 1);
             EXPECT_TRUE(Player::instance->isPlayerAlive);
         }},
        {"settings from the pause menu",
         [](PlaySession& s) {
             Tap(s.gw(), "HUD/PauseBtn");
             Tap(s.gw(), "HUD/PauseMenu/Frame/Settings");
             // A failed ASSERT leaves only this lambda; the key press and the row's checks still
             // run after it.
             ASSERT_TRUE(SettingsShown());
         },
         0,
         [] {
             EXPECT_FALSE(SettingsShown());
             EXPECT_EQ(Time::timeScale(), 1);
             EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gamePauseBtn));
         }},
        {"revive offer",
         [](PlaySession& s) {
             ASSERT_TRUE(test::WaitForRewardedVideo(s.gw()));
             Player::instance->demageHealth(4);
             // Makes sure the offer is really open, or the press would be tested against plain
             // play.
             ASSERT_TRUE(PlaySession::Shown(ReviveReward::Instance->revivePanel));
             s.gw().Step();
         },
         0,
         [] {
             EXPECT_TRUE(PlaySession::Shown(ReviveReward::Instance->revivePanel));
             EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
             EXPECT_TRUE(Player::instance->canBeRevived);
         }},
        {"game over", [](PlaySession&) { GameManager::instance->GameOver(); }, 2,
         [] { EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu"); }},
        {"level complete", [](PlaySession&) { GameManager::instance->LevelCompleted(); }, 2,
         [] { EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new session for each row keeps a pause or an open panel of one row out of the next.
        PlaySession s;
        s.Begin();
        c.open(s);
        PressBack(s);
        // Zero for the rows that stay in play; the end panels get 2 seconds, enough for the menu
        // scene to become active.
        s.gw().Run(c.loading);
        c.expect();
    }
}
