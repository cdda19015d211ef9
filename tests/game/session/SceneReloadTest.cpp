// Every way of leaving a level and coming back into the gameplay scene keeps the sound
// players and the settings working: music plays, the volume sliders reach the sound
// player and their values are saved.

#include "PlaySession.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "frontend/PersistentCanvas.h"
#include "session/audioManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using test::PlaySession;
using test::Tap;

namespace {

// Leaves a running level by several routes, each in its own session, and runs the same checks
// after every one. A route is a function that ends or pauses the level and taps through to the
// gameplay scene again. The test then checks that the sound players exist and the right music
// plays, and moves the volume sliders in the settings to see that the values are saved and reach
// the sound sources.
struct Route {
    const char* name;
    std::function<void(PlaySession&)> leaveAndReturn;
};

void PauseAndRestart(PlaySession& s) {
    Tap(s.gw(), "HUD/PauseBtn");
    Tap(s.gw(), "HUD/PauseMenu/Frame/Restart");
}

void LoseAndRestart(PlaySession& s) {
    GameManager::instance->GameOver();
    Tap(s.gw(), "HUD/GameOverPanel/Frame/Restart");
}

void WinAndGoOn(PlaySession& s) {
    GameManager::instance->LevelCompleted();
    Tap(s.gw(), "HUD/LevelCompletePanel/Frame/Next");
}

void HomeAndPlay(PlaySession& s) {
    Prefs::SetString("AlreadyWatchedDialogue", "true");  // the menu at once, no story
    Tap(s.gw(), "HUD/PauseBtn");
    Tap(s.gw(), "HUD/PauseMenu/Frame/Home");
    // Gives the change to the menu time to finish, as the same wait after Play does for the way
    // back.
    s.gw().Run(2);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test checks the
    // active scene again for itself.
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "MainMenu");
    Tap(s.gw(), "Canvas/MainPanel/Play");
    s.gw().Run(2);
}

}  // namespace

TEST(SceneReloadTest, SoundAndTheVolumeSlidersWorkAfterComingBackIntoPlay) {
    const Route routes[] = {
        {"restart from the pause menu", PauseAndRestart},
        {"restart after game over", LoseAndRestart},
        {"next level", WinAndGoOn},
        {"home, then play", HomeAndPlay},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        PlaySession s;
        s.Begin();
        r.leaveAndReturn(s);
        s.gw().Step(2);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Play");
        ASSERT_NE(AudioManager::instance, nullptr) << "the sound player is gone";
        // AudioManager and audioManager are two separate classes whose names differ only in the
        // case of the first letter. Both have to be there after the return.
        ASSERT_NE(audioManager::instance, nullptr) << "the click player is gone";
        EXPECT_TRUE(PlaySession::Playing("playBack"));
        EXPECT_FALSE(PlaySession::Playing("mainBack"));

        Tap(s.gw(), "HUD/PauseBtn");
        Tap(s.gw(), "HUD/PauseMenu/Frame/Settings");
        ASSERT_NE(PersistentCanvas::instance, nullptr);
        // Capture starts just before the sliders move, so the check below covers only what these
        // two changes log.
        LogCapture log;
        PersistentCanvas::instance->volumeSlider->SetValue(0.3f);
        PersistentCanvas::instance->musicSlider->SetValue(0.4f);
        EXPECT_FALSE(log.Contains("its target is gone"));
        // The default of -1 makes a key that was never saved fail the check.
        EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume", -1), 0.3f);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", -1), 0.4f);
        // The two sliders get different values so that a mix-up shows: the sound effect must
        // follow the volume slider and the background track the music slider.
        EXPECT_FLOAT_EQ(AudioManager::instance->Find("enemyDestroye")->source->volume, 0.3f);
        EXPECT_FLOAT_EQ(AudioManager::instance->Find("mainBack")->source->volume, 0.4f);

        Tap(s.gw(), "SettingsCanvas/SettingsPanel/Frame/Back");
        EXPECT_EQ(Time::timeScale(), 1) << "back from the settings did not resume play";
    }
}
