// The game's sound player: saved volumes applied at start, the two settings sliders,
// music switching, and names that are not in the list.

#include "PlaySession.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "frontend/PersistentCanvas.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace engine;
using test::PlaySession;

namespace {

// A sound player whose entries have distinct volumes, woken with whatever is saved.
AudioManager* MakeAudioManager() {
    // The list is filled in on a detached template, so the copy made at the end wakes with its
    // sounds already there and can give each one a source.
    GameObject* proto = GameObject::CreateDetached("Audio");
    auto* am = proto->AddComponent<AudioManager>();
    for (const auto& [name, volume] :
         {std::pair{"mainBack", 0.5f}, {"playBack", 0.4f}, {"button", 0.9f}, {"enemyDestroye", 0.6f}}) {
        Sound s;
        s.name = name;
        s.volume = volume;
        am->sounds.push_back(s);
    }
    // The indexes follow the list above: 0 is "mainBack" and 3 is "enemyDestroye". Giving these
    // settings to single entries shows that they are copied per sound and not shared.
    am->sounds[0].loop = true;
    am->sounds[3].pitch = 1.5f;
    am->sounds[3].priority = 7;
    return Instantiate(proto)->GetComponent<AudioManager>();
}

// An entry without a source reports -1, which matches no expected volume, so the comparison fails
// with a readable value and no null source is dereferenced.
std::map<std::string, float> SourceVolumes(const AudioManager& am) {
    std::map<std::string, float> out;
    for (const Sound& s : am.sounds) out[s.name] = s.source ? s.source->volume : -1.f;
    return out;
}

}  // namespace

TEST(AudioManagerTest, SavedVolumesApplyToMusicAndEffectsWhenThePlayerStarts) {
    struct Case {
        // An empty optional means the key is never written, which is a different case from a saved
        // 0.
        std::optional<float> music, effects;  // saved "Music" and "Volume"
        std::map<std::string, float> volumes;
    };
    // A saved value overrides the volumes of its own group and leaves the other group as listed.
    // With 0.2 for music alone, both tracks go to 0.2 while "button" stays at 0.9. In the last
    // case a saved 0 mutes the effects, so 0 must count as saved.
    const Case cases[] = {
        {{}, {}, {{"mainBack", 0.5f}, {"playBack", 0.4f}, {"button", 0.9f}, {"enemyDestroye", 0.6f}}},
        {0.2f, 0.7f, {{"mainBack", 0.2f}, {"playBack", 0.2f}, {"button", 0.7f}, {"enemyDestroye", 0.7f}}},
        {0.2f, {}, {{"mainBack", 0.2f}, {"playBack", 0.2f}, {"button", 0.9f}, {"enemyDestroye", 0.6f}}},
        {{}, 0.f, {{"mainBack", 0.5f}, {"playBack", 0.4f}, {"button", 0.f}, {"enemyDestroye", 0.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music.value_or(-1)) + " / " + std::to_string(c.effects.value_or(-1)));
        // The world is built anew for each case, because the last case needs "Music" to be unset
        // after two cases that saved it.
        test::GameWorld gw;
        // The values have to be saved before the player is made, since it applies them while
        // starting and nothing moves a slider here.
        if (c.music) Prefs::SetFloat("Music", *c.music);
        if (c.effects) Prefs::SetFloat("Volume", *c.effects);
        AudioManager* am = MakeAudioManager();
        // The maps are compared exactly, with no tolerance, so a volume must reach its source
        // without any arithmetic on the way.
        EXPECT_EQ(SourceVolumes(*am), c.volumes);
    }
}

TEST(AudioManagerTest, EachEntryGetsItsOwnSourceWithItsSettings) {
    test::GameWorld gw;
    AudioManager* am = MakeAudioManager();
    // Four entries must give four sources on the player's own object. With a shared source,
    // starting one sound would disturb another's clip, loop or pitch.
    EXPECT_EQ(am->gameObject()->GetComponents<AudioSource>().size(), am->sounds.size());
    EXPECT_NE(am->sounds[0].source.get(), am->sounds[1].source.get());
    EXPECT_TRUE(am->sounds[0].source->loop);
    EXPECT_FALSE(am->sounds[3].source->loop);
    EXPECT_FLOAT_EQ(am->sounds[3].source->pitch, 1.5f);
    EXPECT_EQ(am->sounds[3].source->priority, 7);
    EXPECT_EQ(AudioManager::instance, am);
    // Living in the persistent scene keeps the player, and the music with it, across scene loads.
    EXPECT_EQ(am->gameObject()->scene(), gw.world().persistentScene());

    // A newcomer replaces the player.
    AudioManager* next = MakeAudioManager();
    gw.Step();
    EXPECT_EQ(AudioManager::instance, next);
    // Both players are copies of the same template and carry the same name, so a count of one
    // shows that the earlier object is gone.
    EXPECT_EQ(test::CountNamed("Audio(Clone)"), 1);
}

TEST(AudioManagerTest, TheEffectsSliderLeavesTheMusicAndTheMusicSliderMovesBothTracks) {
    PlaySession s;
    s.Begin();
    AudioManager& am = *AudioManager::instance;
    GameManager::instance->PauseGame();
    PlaySession::ui().ShowSettings();
    ASSERT_NE(PersistentCanvas::instance, nullptr);
    // This is taken after the settings open and before a slider moves, so a later difference in
    // the music comes from the effects slider.
    const std::map<std::string, float> start = SourceVolumes(am);

    // slider2 controls the effects and slider the music. Each must save its own key and leave the
    // other group of sounds alone.
    am.slider2->SetValue(0.3f);
    for (const auto& [name, volume] : SourceVolumes(am))
        EXPECT_FLOAT_EQ(volume, AudioManager::IsMusic(name) ? start.at(name) : 0.3f) << name;
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.3f);
    // Saving "Music" here would pin the tracks to one volume at the next start, although the
    // player never touched that slider.
    EXPECT_FALSE(Prefs::HasKey("Music"));

    // The capture begins after the effects slider has moved, so the messages checked below belong
    // to the music slider.
    LogCapture log;
    am.slider->SetValue(0.6f);
    // The effects must still be at the 0.3 set above while both tracks move to 0.6.
    for (const auto& [name, volume] : SourceVolumes(am))
        EXPECT_FLOAT_EQ(volume, AudioManager::IsMusic(name) ? 0.6f : 0.3f) << name;
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.6f);
    EXPECT_TRUE(log.Contains("Called"));
    EXPECT_TRUE(log.Contains("value 0.6"));
}

TEST(AudioManagerTest, TheSceneListsEverySoundTheGamePlays) {
    PlaySession s;
    LogCapture log;
    for (const char* name : {"mainBack", "playBack", "button", "enemyDestroye", "playerHurt",
                             "playerDestroye", "powerPick", "revivePanel"})
        EXPECT_NE(AudioManager::instance->Find(name), nullptr) << name;
    // A name that is not found gets logged, so an empty log confirms the lookups a second time.
    EXPECT_TRUE(log.lines().empty());
}

TEST(AudioManagerTest, ANameNotInTheListIsLoggedAndChangesNothing) {
    PlaySession s;
    s.Begin();
    AudioManager& am = *AudioManager::instance;
    // The lambda reads each source without a null check, so it relies on the player having given
    // every listed sound a source.
    const auto playing = [&] {
        std::map<std::string, bool> out;
        for (const Sound& sound : am.sounds) out[sound.name] = sound.source->isPlaying();
        return out;
    };
    const std::map<std::string, bool> before = playing();
    // At least one sound has to be playing beforehand. If all were silent, a Stop that hit the
    // wrong sound would leave the two snapshots equal.
    ASSERT_TRUE(before.at("playBack"));
    LogCapture log;
    am.Play("fanfare");
    am.Stop("fanfare");
    s.gw().Step();
    EXPECT_TRUE(log.Contains("fanfare"));
    EXPECT_EQ(playing(), before);
}

TEST(AudioManagerTest, MusicSwitchesBetweenMenuAndGameplayAndRestarts) {
    PlaySession s;
    s.Begin();
    AudioManager& am = *AudioManager::instance;
    ASSERT_TRUE(PlaySession::Playing("playBack"));
    s.gw().Run(1);
    const float played = am.Find("playBack")->source->time();
    // The track must be more than half a second in, or the next check could not pass: after about
    // 1 second the restarted time, near 0, has to lie below roughly 0.5.
    ASSERT_GT(played, 0.5f);
    am.PlayBackgroundSound();
    EXPECT_LT(am.Find("playBack")->source->time(), played - 0.5f) << "not restarted from the beginning";

    // Starting either track has to stop the other, so both are checked after each switch and in
    // both directions.
    am.PlayMainsound();
    EXPECT_TRUE(PlaySession::Playing("mainBack"));
    EXPECT_FALSE(PlaySession::Playing("playBack"));
    am.PlayBackgroundSound();
    EXPECT_TRUE(PlaySession::Playing("playBack"));
    EXPECT_FALSE(PlaySession::Playing("mainBack"));
}
