// The settings canvas: the sliders show the saved volumes, and the sound player follows
// them, also one that replaced the player they were bound to; a canvas brought by a
// later scene takes over.

#include "game/session/PlaySession.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "frontend/PersistentCanvas.h"

#include <gtest/gtest.h>

using namespace engine;
using test::PlaySession;

TEST(PersistentCanvasTest, OpeningTheSettingsShowsTheSavedVolumesAndTheSoundsFollow) {
    PlaySession s;
    s.Begin();
    PersistentCanvas& canvas = *PersistentCanvas::instance;
    AudioManager& am = *AudioManager::instance;
    ASSERT_TRUE(canvas.musicSlider && canvas.volumeSlider);

    // Saved behind the sliders' back (by an earlier run, say).
    Prefs::SetFloat("Music", 0.2f);
    Prefs::SetFloat("Volume", 0.7f);
    GameManager::instance->PauseGame();
    PlaySession::ui().ShowSettings();

    EXPECT_TRUE(canvas.transform()->GetChild(0)->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(canvas.musicSlider->value, 0.2f);
    EXPECT_FLOAT_EQ(canvas.volumeSlider->value, 0.7f);
    EXPECT_FLOAT_EQ(am.Find("playBack")->source->volume, 0.2f);
    EXPECT_FLOAT_EQ(am.Find("mainBack")->source->volume, 0.2f);
    EXPECT_FLOAT_EQ(am.Find("button")->source->volume, 0.7f);
}

TEST(PersistentCanvasTest, WithNothingSavedTheSlidersKeepTheirLaidOutValues) {
    PlaySession s;
    s.Begin();
    PersistentCanvas& canvas = *PersistentCanvas::instance;
    const float music = canvas.musicSlider->value, volume = canvas.volumeSlider->value;
    canvas.LoadSavedValues();
    EXPECT_FLOAT_EQ(canvas.musicSlider->value, music);
    EXPECT_FLOAT_EQ(canvas.volumeSlider->value, volume);
    EXPECT_FALSE(Prefs::HasKey("Music"));
    EXPECT_FALSE(Prefs::HasKey("Volume"));
}

TEST(PersistentCanvasTest, ALaterCanvasReplacesTheEarlierOne) {
    PlaySession s;
    s.Begin();
    ASSERT_EQ(test::CountNamed("SettingsCanvas"), 1);
    GameObject* again = GameObject::Create("SecondCanvas");
    auto* second = again->AddComponent<PersistentCanvas>();
    s.gw().Step();
    EXPECT_EQ(PersistentCanvas::instance, second);
    EXPECT_EQ(test::CountNamed("SettingsCanvas"), 0) << "the earlier canvas stays";
    EXPECT_EQ(second->gameObject()->scene(), s.gw().world().persistentScene());
}

TEST(PersistentCanvasTest, TheSlidersReachTheSoundPlayerThatReplacedTheOneTheyWereBoundTo) {
    PlaySession s;
    s.Begin();
    // A sound player brought by a later scene takes over; the canvas stays.
    AudioManager* first = AudioManager::instance;
    Instantiate(first->gameObject());
    s.gw().Step();
    ASSERT_NE(AudioManager::instance, nullptr);
    ASSERT_NE(AudioManager::instance, first);

    LogCapture log;
    PersistentCanvas::instance->volumeSlider->SetValue(0.3f);
    PersistentCanvas::instance->musicSlider->SetValue(0.4f);
    EXPECT_FALSE(log.Contains("its target is gone"));
    EXPECT_FLOAT_EQ(AudioManager::instance->Find("powerPick")->source->volume, 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::instance->Find("playBack")->source->volume, 0.4f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume", -1), 0.3f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music", -1), 0.4f);
}
