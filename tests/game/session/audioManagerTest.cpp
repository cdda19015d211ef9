// The click player: the "sound" switch, button clicks, one-shot and music objects with
// their saved volumes, and a missing file name.

#include "PlaySession.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "session/audioManager.h"
#include "session/audioSourceBehavior.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using test::CountNamed;
using test::PlaySession;
using test::Tap;

namespace {

// One-shot and music objects are clones of the same template, so counting this name covers both
// kinds.
const char* kObject = "AudioObject(Clone)";

AudioSource* SourceOf(GameObject* audioObject) {
    return audioObject->GetComponent<AudioSource>();
}

}  // namespace

TEST(audioManagerTest, TheSavedSoundSwitchSilencesOnlyTheClicks) {
    struct Case {
        std::optional<int> sound;
        bool on;
    };
    // Only a missing key or exactly 1 means on; 2 switches the clicks off just as 0 does.
    for (const Case& c : {Case{{}, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.sound.value_or(-1));
        PlaySession s([&] {
            if (c.sound) Prefs::SetInt("sound", *c.sound);
        });
        s.Begin();
        EXPECT_EQ(audioManager::instance->soundBool, c.on);
        Tap(s.gw(), "HUD/PauseBtn");
        // Without this check a tap that missed the button would also give a count of 0, and the
        // silent cases would pass for the wrong reason.
        ASSERT_EQ(Time::timeScale(), 0) << "the button was not pressed";
        EXPECT_EQ(CountNamed(kObject), c.on ? 1 : 0);
        if (c.on) {
            GameObject* click = test::FindNamed(kObject);
            EXPECT_EQ(click->transform()->parent(), audioManager::instance->transform());
            EXPECT_TRUE(SourceOf(click)->isPlaying());
        }
        // The named sounds are not affected.
        AudioManager::instance->Play("button");
        // Two classes differ only in the case of their first letter: AudioManager plays the named
        // sounds and ignores the switch that audioManager obeys.
        EXPECT_TRUE(PlaySession::Playing("button"));
    }
}

TEST(audioManagerTest, PressingTheScreenOutsideAButtonMakesNoClick) {
    PlaySession s;
    s.Begin();
    test::TapAt(s.gw(), {270, 300});
    EXPECT_EQ(CountNamed(kObject), 0);
}

TEST(audioManagerTest, AOneShotPlaysAtTheSavedVolumeAndRemovesItselfWhenDone) {
    PlaySession s;
    audioManager& am = *audioManager::instance;
    // Set before playing, so that the new source has to pick up the saved volume when it is
    // created.
    am.changeSoundVolume(0.25f);
    am.PlayAudio("click", true, {1, 2, 0});
    s.gw().Step();
    GameObject* click = test::FindNamed(kObject);
    ASSERT_NE(click, nullptr);
    AudioSource* src = SourceOf(click);
    ASSERT_TRUE(src->clip);
    // Compares the clip objects themselves, so the source must share the listed clip.
    EXPECT_EQ(src->clip.get(), am.audioFiles[0].sound.get());
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FALSE(src->loop);
    EXPECT_FLOAT_EQ(src->volume, 0.25f);
    EXPECT_FLOAT_EQ(click->transform()->position().x, 1.f);
    EXPECT_FLOAT_EQ(click->transform()->position().y, 2.f);
    // A one-shot must not take the music slot, or it would displace the current track.
    EXPECT_EQ(am.CurrentMusicObject.get(), nullptr);

    // The length is read before the run starts, while the source still exists; the object removes
    // itself during the run.
    s.gw().Run(src->clip->length() + 0.1f);
    EXPECT_EQ(CountNamed(kObject), 0);
}

TEST(audioManagerTest, MusicLoopsAtTheMusicVolumeAndANewTrackReplacesTheOld) {
    PlaySession s;
    audioManager& am = *audioManager::instance;
    am.changeMusicVolume(0.5f);
    am.PlayAudio("click", false, {0, 0, 0});
    s.gw().Step();
    GameObject* first = am.CurrentMusicObject.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SourceOf(first)->loop);
    EXPECT_FLOAT_EQ(SourceOf(first)->volume, 0.5f);
    s.gw().Run(5);
    EXPECT_EQ(CountNamed(kObject), 1) << "music removed itself";

    am.changeMusicVolume(0.4f);
    // No frame is stepped in between, so the volume has to reach the playing track within the call
    // itself.
    EXPECT_FLOAT_EQ(SourceOf(first)->volume, 0.4f);
    am.stopMusic();
    EXPECT_FALSE(SourceOf(first)->isPlaying());
    am.resumeMusic();
    EXPECT_TRUE(SourceOf(first)->isPlaying());

    // With the last argument true the call makes a music object although the second argument is
    // true, as it was for the one-shot. The new object takes the slot and the old one is gone
    // after a frame, so the count stays at 1.
    am.PlayAudio("click", true, {0, 0, 0}, nullptr, true);
    s.gw().Step();
    EXPECT_EQ(CountNamed(kObject), 1);
    ASSERT_NE(am.CurrentMusicObject.get(), nullptr);
    // `first` is used only as an address here, because its object no longer exists.
    EXPECT_NE(am.CurrentMusicObject.get(), first);
    EXPECT_FLOAT_EQ(SourceOf(am.CurrentMusicObject.get())->spatialBlend, 1.f);
}

TEST(audioManagerTest, AMissingFileNameIsLoggedAndPlaysNothing) {
    PlaySession s;
    LogCapture log;
    audioManager::instance->PlayAudio("fanfare", true, {0, 0, 0});
    s.gw().Step();
    EXPECT_TRUE(log.Contains("AudioFile with name fanfare not found.", LogLevel::Error));
    // The audio object is created even when the name is unknown; it just has no clip and stays
    // silent.
    GameObject* obj = test::FindNamed(kObject);
    ASSERT_NE(obj, nullptr);
    EXPECT_FALSE(SourceOf(obj)->clip);
    EXPECT_FALSE(SourceOf(obj)->isPlaying());
}

TEST(audioManagerTest, ASecondClickPlayerIsRemovedAndTheFirstStays) {
    PlaySession s;
    audioManager* first = audioManager::instance;
    GameObject::Create("Second")->AddComponent<audioManager>();
    s.gw().Step();
    EXPECT_EQ(audioManager::instance, first);
    // The whole second object goes, not only its component, and the static instance still points
    // to the first.
    EXPECT_EQ(CountNamed("Second"), 0);
}
