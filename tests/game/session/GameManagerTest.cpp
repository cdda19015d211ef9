// Level choice, the booster offer, pause and resume, focus loss, game over and the
// saved level progress.

#include "PlaySession.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "frontend/PersistentCanvas.h"
#include "services/AdsManager.h"
#include "session/PersistentData.h"
#include "session/ReviveReward.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace engine;
using test::CountNamed;
using test::PlaySession;
using test::Sent;
using test::Tap;

namespace {

// Drives GameManager through the life of a level: choosing and creating it, offering the booster,
// pausing, losing focus, failing, completing, restarting and leaving for the menu. Some tests
// build a bare GameWorld with just the manager and detached level objects; the others play in a
// PlaySession, where levels are supplied before Begin starts the scene. Results are read from the
// HUD, the time scale, the music, the analytics events and Prefs, which holds the saved progress.
// HUD buttons are found by path and tapped, so those tests also cover the wiring of the buttons.
GameObject* HudObject(const std::string& path) {
    return GameObject::Find(path);
}

}  // namespace

TEST(GameManagerTest, PlaysTheChosenOrTheFurthestLevelAndClampsPastTheEnd) {
    struct Case {
        int saved;   // "highestSavedLevel", -1 for none
        int chosen;  // PersistentData.customSelectedLevel
        int currentLevel;
        const char* played;
        const char* event;
        bool notExist;
    };
    // A chosen level of -1 means no choice, and the saved level is used. Past the end, the last
    // level is played and currentLevel becomes the wanted level minus one, while the event keeps
    // the wanted number. With three levels, a choice of 6 gives currentLevel 5, the event for 6
    // and a copy of L3.
    const Case cases[] = {
        {-1, -1, 0, "L1(Clone)", "Level_Started_0", false},  // first launch
        {2, -1, 2, "L3(Clone)", "Level_Started_2", false},   // continue
        {2, 0, 0, "L1(Clone)", "Level_Started_0", false},    // replay from the level map
        {-1, 1, 1, "L2(Clone)", "Level_Started_1", false},
        {3, -1, 2, "L3(Clone)", "Level_Started_3", true},  // every level completed
        {1, 6, 5, "L3(Clone)", "Level_Started_6", true},
        // A damaged store: the level before the lowest one stays the lowest.
        {INT32_MIN, -1, INT32_MIN, "L3(Clone)", "Level_Started_-2147483648", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " saved " + std::to_string(c.saved));
        test::GameWorld gw;
        // For -1 the key is left unwritten, so the first launch is tested with no saved value at
        // all.
        if (c.saved != -1) Prefs::SetInt("highestSavedLevel", c.saved);
        auto* data = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        // PersistentData resets its choice to -1 in its first frame, so that frame has to pass
        // before the choice is set, or the choice would be lost.
        gw.Step();
        data->customSelectedLevel = c.chosen;

        LogCapture log;
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // These detached objects serve as templates. The level in play is a copy with "(Clone)"
        // added to its name, which is what the counts below look for.
        for (const char* name : {"L1", "L2", "L3"}) gm->levels.emplace_back(GameObject::CreateDetached(name));
        gw.Step();

        EXPECT_EQ(gm->currentLevel, c.currentLevel);
        EXPECT_EQ(CountNamed(c.played), 1);
        EXPECT_EQ(CountNamed("L1(Clone)") + CountNamed("L2(Clone)") + CountNamed("L3(Clone)"), 1);
        // Comparing the whole list also rules out a second start event.
        EXPECT_EQ(Analytics::sent(), std::vector<std::string>{c.event});
        EXPECT_EQ(log.Contains("level not exist"), c.notExist);
        EXPECT_EQ(Prefs::GetString("NotFirstTime"), "true");
    }
}

TEST(GameManagerTest, PersistentDataResetsToContinueAndANewcomerReplacesTheHolder) {
    test::GameWorld gw;
    auto* first = GameObject::Create("First")->AddComponent<PersistentData>();
    first->customSelectedLevel = 3;
    gw.Step();
    // The 3 set before the first frame is overwritten, so a fresh holder starts out with no level
    // chosen.
    EXPECT_EQ(first->customSelectedLevel, -1);
    // The holder moves to the persistent scene, which lets a choice made in the menu reach the
    // gameplay scene.
    EXPECT_EQ(first->gameObject()->scene(), gw.world().persistentScene());

    auto* second = GameObject::Create("Second")->AddComponent<PersistentData>();
    gw.Step();
    EXPECT_EQ(PersistentData::instance, second);
    // The newest holder wins and the earlier object is removed, so two choices never compete.
    EXPECT_EQ(CountNamed("First"), 0);
    EXPECT_EQ(CountNamed("Second"), 1);
}

TEST(GameManagerTest, TheBoosterButtonShowsTheSavedCountForTenSeconds) {
    for (const auto& [saved, shown] : {std::pair{-1, "0"}, std::pair{4, "4"}}) {
        SCOPED_TRACE(saved);
        // The function given to the session prepares the store before the scene reads it. The
        // capture makes a copy because a structured binding could not be captured directly before
        // C++20.
        PlaySession s([saved = saved] {
            if (saved >= 0) Prefs::SetInt("EnergyBooster", saved);
        });
        test::GameWorld* gw = &s.gw();
        s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
        s.Begin();
        UiManager& ui = PlaySession::ui();
        EXPECT_TRUE(PlaySession::Shown(ui.boosterBtn));
        EXPECT_EQ(ui.boosterAmountTxt->text, shown);
        // The two runs bracket the ten seconds: still shown at 9.9, gone at 10.1.
        gw->Run(9.9f);
        EXPECT_TRUE(PlaySession::Shown(ui.boosterBtn));
        gw->Run(0.2f);
        EXPECT_FALSE(PlaySession::Shown(ui.boosterBtn));
    }
}

TEST(GameManagerTest, PauseAndResumeSwitchTheHudTimeScaleAndMusic) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    UiManager& ui = PlaySession::ui();
    ASSERT_TRUE(PlaySession::Shown(ui.wavePanel));
    ASSERT_TRUE(PlaySession::Playing("playBack"));

    Tap(s.gw(), HudObject("HUD/PauseBtn"));
    EXPECT_TRUE(Sent("Game_Pause"));
    EXPECT_EQ(Time::timeScale(), 0);
    // Pausing clears the same flag that marks the ship as alive, so code that reads it sees a
    // paused ship as not alive. Resuming has to set it again.
    EXPECT_FALSE(Player::instance->isPlayerAlive);
    EXPECT_TRUE(PlaySession::Shown(ui.gamePauseMenue));
    for (bool shown : {PlaySession::Shown(ui.gamePauseBtn), PlaySession::Shown(ui.wavePanel),
                       PlaySession::Shown(ui.currentLives), PlaySession::Shown(ui.scoreBox)})
        EXPECT_FALSE(shown);
    EXPECT_TRUE(PlaySession::Playing("mainBack"));
    EXPECT_FALSE(PlaySession::Playing("playBack"));
    // Checked before the second tap, so that the event seen afterwards can only come from
    // resuming.
    EXPECT_FALSE(Sent("Game_Resume"));

    Tap(s.gw(), HudObject("HUD/PauseMenu/Frame/Resume"));
    EXPECT_TRUE(Sent("Game_Resume"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Player::instance->isPlayerAlive);
    EXPECT_FALSE(PlaySession::Shown(ui.gamePauseMenue));
    EXPECT_TRUE(PlaySession::Shown(ui.gamePauseBtn));
    EXPECT_TRUE(PlaySession::Shown(ui.currentLives));
    EXPECT_TRUE(PlaySession::Shown(ui.scoreBox));
    EXPECT_FALSE(PlaySession::Shown(ui.wavePanel)) << "the banner is left to its routine";
    EXPECT_TRUE(PlaySession::Playing("playBack"));
    EXPECT_FALSE(PlaySession::Playing("mainBack"));
}

TEST(GameManagerTest, FocusLossPausesUnlessAVideoOrAnEndPanelIsShowing) {
    struct Case {
        const char* name;
        bool focused;
        bool videoShowing;
        const char* panel;  // HUD panel shown before the focus change, or null
        bool pauses;
    };
    const Case cases[] = {
        {"focus lost", false, false, nullptr, true},
        {"focus gained", true, false, nullptr, false},
        {"rewarded video", false, true, nullptr, false},
        {"game-over panel", false, false, "gameOverPanel", false},
        {"level-complete panel", false, false, "levelCompletePanel", false},
        {"video, focus gained", true, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySession s;
        s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
        s.Begin();
        UiManager& ui = PlaySession::ui();
        if (c.panel)
            (std::string(c.panel) == "gameOverPanel" ? ui.gameOverPanel : ui.levelCompletePanel)
                ->SetActive(true);
        // The flag is set by hand in place of a playing video. It has to be set right before the
        // focus change, because that change clears it.
        AdsManager::Instance->adsPaused = c.videoShowing;

        // The handlers run within this call; no frame is stepped before the checks.
        s.gw().world().BroadcastFocus(c.focused);
        EXPECT_EQ(Sent("Game_Pause"), c.pauses);
        EXPECT_EQ(Time::timeScale(), c.pauses ? 0 : 1);
        EXPECT_EQ(PlaySession::Shown(ui.gamePauseMenue), c.pauses);
        // Holds for both directions of the change, so a video that ended cannot suppress a later
        // pause.
        EXPECT_FALSE(AdsManager::Instance->adsPaused) << "the flag outlived a focus change";
    }
}

TEST(GameManagerTest, AfterAVideoTheNextFocusLossPausesAgain) {
    PlaySession s;
    s.Begin();
    // One flag covers one focus loss. The first loss uses it up without pausing, the gain changes
    // nothing, and the second loss pauses as usual.
    AdsManager::Instance->adsPaused = true;
    s.gw().world().BroadcastFocus(false);
    s.gw().world().BroadcastFocus(true);
    EXPECT_FALSE(Sent("Game_Pause"));
    s.gw().world().BroadcastFocus(false);
    EXPECT_TRUE(Sent("Game_Pause"));
}

TEST(GameManagerTest, GameOverShowsThePanelAtFullSpeedAndKeepsTheLevel) {
    // A saved level of 1 makes the second of the two levels the one in play, hence the 1 in the
    // failure event below.
    PlaySession s([] { Prefs::SetInt("highestSavedLevel", 1); });
    s.UseLevels({test::LevelBuilder("L1").Waves({test::MakeWave("W1")}),
                 test::LevelBuilder("L2").Waves({test::MakeWave("W1")})});
    s.Begin();
    UiManager& ui = PlaySession::ui();
    ui.UpdateScore(95);
    // Pausing first brings the time scale to 0. Without it, the check for full speed after the
    // game over would hold even if GameOver never touched the scale.
    GameManager::instance->PauseGame();

    LogCapture log;
    GameManager::instance->GameOver();
    EXPECT_TRUE(Sent("Level_Failed_1"));
    EXPECT_TRUE(log.Contains("game over called"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(PlaySession::Shown(ui.gameOverPanel));
    EXPECT_EQ(ui.gameOverCurrentScore->text, "95");
    EXPECT_EQ(ui.coinsEarned->text, "3");
    EXPECT_FALSE(PlaySession::Shown(ui.currentLives));
    EXPECT_FALSE(PlaySession::Shown(ui.scoreBox));
    EXPECT_FALSE(PlaySession::Shown(ui.gamePauseBtn));
    EXPECT_TRUE(PlaySession::Playing("mainBack"));
    // Failing moves neither the current level nor the saved one, so a restart plays the same level
    // again.
    EXPECT_EQ(GameManager::instance->currentLevel, 1);
    EXPECT_EQ(Prefs::GetInt("highestSavedLevel"), 1);
}

TEST(GameManagerTest, TheShipsLossEndsInGameOverTwoSecondsLater) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    // With the revive ruled out, the loss leads straight to the game over instead of opening the
    // offer.
    Player::instance->canBeRevived = false;
    Player::instance->demageHealth(5);
    EXPECT_FALSE(PlaySession::Shown(ReviveReward::Instance->revivePanel));
    // Still no panel at 1.9 seconds, and the panel at 2.1, which brackets the two-second delay.
    s.gw().Run(1.9f);
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gameOverPanel));
    s.gw().Run(0.2f);
    EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gameOverPanel));
    EXPECT_TRUE(Sent("Level_Failed_0"));
}

TEST(GameManagerTest, TheSavedLevelIsOnlyEverRaised) {
    PlaySession s;
    s.Begin();
    GameManager& gm = *GameManager::instance;
    // Set by hand to skip playing the level. The event carries the number just completed, 2, and
    // only then does currentLevel go up to 3, which is also stored because it is higher than what
    // was saved.
    gm.currentLevel = 2;
    gm.LevelCompleted();
    EXPECT_TRUE(Sent("Level_Completed_2"));
    EXPECT_EQ(gm.currentLevel, 3);
    EXPECT_EQ(Prefs::GetInt("highestSavedLevel"), 3);

    // Completing level 0 again moves currentLevel to 1, but 1 is below the stored 3, so the saved
    // progress stays.
    gm.currentLevel = 0;
    gm.LevelCompleted();
    EXPECT_TRUE(Sent("Level_Completed_0"));
    EXPECT_EQ(gm.currentLevel, 1);
    EXPECT_EQ(Prefs::GetInt("highestSavedLevel"), 3);
    EXPECT_EQ(gm.highestSavedLevelValue(), 3);
}

TEST(GameManagerTest, RestartReplaysTheLevelWithAFreshHudAndWorkingSettings) {
    PlaySession s;
    s.Begin();
    PlaySession::ui().UpdateScore(40);
    GameManager::instance->GameOver();
    Tap(s.gw(), HudObject("HUD/GameOverPanel/Frame/Restart"));
    // The managers are looked up again after this frame, since the ones from before the restart
    // may no longer exist.
    s.gw().Step();
    ASSERT_NE(UiManager::Instance, nullptr);
    EXPECT_EQ(UiManager::Instance->currentScore(), 0);
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gameOverPanel));
    EXPECT_EQ(GameManager::instance->currentLevel, 0);
    EXPECT_EQ(test::CountNamed("Level1(Clone)"), 1);
    // The settings canvas persists across scene loads, so a restart could leave the old one beside
    // the new; exactly one may remain.
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 1);

    // The settings opened from the pause menu close back into play.
    Tap(s.gw(), HudObject("HUD/PauseBtn"));
    Tap(s.gw(), HudObject("HUD/PauseMenu/Frame/Settings"));
    // Opening the settings hides the pause menu but keeps the game paused. Closing them resumes
    // play directly, without going back through the pause menu.
    ASSERT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().gamePauseMenue));
    Tap(s.gw(), HudObject("SettingsCanvas/SettingsPanel/Frame/Back"));
    EXPECT_EQ(HudObject("SettingsCanvas/SettingsPanel"), nullptr) << "the settings stayed open";
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Player::instance->isPlayerAlive);
    EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().gamePauseBtn));
}

TEST(GameManagerTest, HomeLeavesForTheMenuAtFullSpeedWithoutTheSettingsCanvas) {
    PlaySession s;
    s.Begin();
    Tap(s.gw(), HudObject("HUD/PauseBtn"));
    ASSERT_EQ(Time::timeScale(), 0);
    // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
    // where a raw pointer would dangle.
    const Ref<PersistentCanvas> playCanvas(PersistentCanvas::instance);
    Tap(s.gw(), HudObject("HUD/PauseMenu/Frame/Home"));
    s.gw().Step();
    EXPECT_FALSE(playCanvas) << "the gameplay scene's settings canvas is gone at once";
    EXPECT_EQ(Time::timeScale(), 1);
    s.gw().Run(1.5f);  // behind the loading screen
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    // The static instance must not outlive the gameplay scene, or menu code could reach a
    // destroyed manager.
    EXPECT_EQ(GameManager::instance, nullptr);
    ASSERT_NE(PersistentCanvas::instance, nullptr) << "the menu's own canvas takes over";
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 1);
}

TEST(GameManagerTest, TutorialModeStartsNoLevel) {
    test::GameWorld gw;
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->levels.emplace_back(GameObject::CreateDetached("L1"));
    // Has to be set before the first frame, as that is when the manager would start a level.
    gm->isInTutorialMode = true;
    gw.Step(3);
    EXPECT_EQ(CountNamed("L1(Clone)"), 0);
    EXPECT_TRUE(Analytics::sent().empty());
    // The tutorial leaves the first-launch mark unset, so it does not count as a first game.
    EXPECT_FALSE(Prefs::HasKey("NotFirstTime"));
}

TEST(GameManagerTest, ThePanelRequestForTheMenuIsKept) {
    test::GameWorld gw;
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    LogCapture log;
    gm->setSpecificPanel("level");
    EXPECT_EQ(PersistentData::specificPanel, "level");
    EXPECT_TRUE(log.Contains("seted level"));
    // The field is static and outlives this world; left set, it would carry the request into later
    // tests.
    PersistentData::specificPanel.clear();
}
