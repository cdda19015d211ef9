// Audio sources played through the null back end, frame by frame: play state, timing
// with pitch, loops and one-shots, pause, stop on disable, settings reaching the voices.

#include "support/TestWorld.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Runs a callback in Update, to act in the middle of a frame.
class UpdateHook : public Behaviour {
    // Goes with the SL_REFLECT line below the namespace, which has an empty body because the hook
    // has no fields to list.
    SL_COMPONENT(UpdateHook, Behaviour)
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, so a hook without a callback has to be skipped.
        if (onUpdate) onUpdate();
    }
};

// A clip of `seconds` at 1000 samples per second.
std::shared_ptr<AudioClip> Tone(float seconds) {
    // The samples are all zero, as these tests look at timing and never at the sound. One sample
    // lasts a millisecond, so Tone(0.5f) has 500.
    return AudioClip::Create("tone", 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

// The world is declared before the audio system, so it is built first and destroyed last. Keep
// that order, as the world is handed a plain pointer to the system.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { tw.world().AddSystem(&audio); }

    // An active object with a source that has `clip`; playOnAwake has passed already.
    AudioSource* Source(const std::shared_ptr<AudioClip>& clip, const std::string& name = "speaker") {
        // The component joins an object that is already active, and the clip is set only
        // afterwards. The source therefore stays silent until a test calls Play.
        GameObject* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = {clip, "tone.wav"};
        return s;
    }
    // The cast is unchecked, so it relies on a default-constructed AudioSystem running on the null
    // back end.
    NullAudioBackend& device() { return static_cast<NullAudioBackend&>(audio.backend()); }
    const VoiceParams& MainParams(const AudioSource* s) {
        const VoiceParams* p = device().ParamsOf(s->mainVoice());
        EXPECT_TRUE(p);
        // An ASSERT cannot be used in a function that returns a value. A source without a voice is
        // reported by the EXPECT, and the caller then gets these defaults; they are static so that
        // the reference stays valid.
        static const VoiceParams none;
        return p ? *p : none;
    }

    test::TestWorld tw;  // 60 frames a second
    AudioSystem audio;
};

}  // namespace

SL_REFLECT(UpdateHook) {}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtTheFirstEnableOnly) {
    GameObject* go = GameObject::Create("music");
    // The object is switched off before the source is added, so that clip and loop are in place
    // when the first enable comes.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = {Tone(5), "tone.wav"};
    s->loop = true;
    go->SetActive(true);
    // No frame has run yet: playback has to start within SetActive itself.
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    // Switching off stopped the music, and the second enable must not bring it back.
    EXPECT_FALSE(s->isPlaying());

    GameObject* quiet = GameObject::Create("quiet");
    quiet->SetActive(false);
    auto* q = quiet->AddComponent<AudioSource>();
    q->clip = {Tone(5), "tone.wav"};
    q->playOnAwake = false;
    quiet->SetActive(true);
    EXPECT_FALSE(q->isPlaying());
}

TEST_F(AudioSourceTest, NonLoopingVoiceEndsAfterLengthOverPitch) {
    struct Case {
        float pitch, endsAfter;
    };
    // The clip lasts 0.5 s, so it ends after 0.5 / pitch: 0.25 s at pitch 2 and 1 s at pitch 0.5.
    for (const Case c : {Case{1, 0.5f}, Case{2, 0.25f}, Case{0.5f, 1.f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source(Tone(0.5f));
        s->pitch = c.pitch;
        s->Play();
        tw.Run(c.endsAfter - 0.05f);
        EXPECT_TRUE(s->isPlaying());
        // time() counts seconds of the clip, not of the clock: at pitch 2, 0.2 s of running puts
        // it at 0.4.
        EXPECT_NEAR(s->time(), (c.endsAfter - 0.05f) * c.pitch, 0.002f);
        // Moves from 0.05 s before the expected end to 0.05 s after it.
        tw.Run(0.1f);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(audio.voiceCount(), 0);  // the finished voice was let go
        EXPECT_FLOAT_EQ(s->time(), 0);
    }
}

TEST_F(AudioSourceTest, LoopingVoiceKeepsPlayingWithItsPositionWrapping) {
    AudioSource* s = Source(Tone(0.5f));
    s->loop = true;
    s->Play();
    tw.Run(1.2f);  // two and a bit passes
    EXPECT_TRUE(s->isPlaying());
    // 1.2 s is two passes of 0.5 s and 0.2 s of the third.
    EXPECT_NEAR(s->time(), 0.2f, 0.002f);
    s->SetLoop(false);  // the current pass is the last
    // 0.3 s of the pass is left. After 0.25 s the voice is at 0.45 and still sounds; the next 0.1
    // s takes it past the end.
    tw.Run(0.25f);
    EXPECT_TRUE(s->isPlaying());
    tw.Run(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainVoiceAndEachOtherAndEndOnTheirOwn) {
    AudioSource* s = Source(Tone(2));
    // PlayOneShot takes a plain pointer, so the test itself holds on to the clip while its voices
    // play.
    const auto shot = Tone(0.2f);
    s->Play();
    s->PlayOneShot(shot.get());
    tw.Run(0.1f);
    s->PlayOneShot(shot.get(), 0.5f);
    EXPECT_EQ(audio.voiceCount(), 3);
    // The clock is now at 0.25 s. The first shot ran from 0 to 0.2, the second runs from 0.1 to
    // 0.3, so the main voice and one shot remain; at 0.35 s only the main voice is left.
    tw.Run(0.15f);  // first shot over, second half way
    EXPECT_EQ(audio.voiceCount(), 2);
    tw.Run(0.1f);
    EXPECT_EQ(audio.voiceCount(), 1);
    EXPECT_NEAR(s->time(), 0.35f, 0.002f);  // the main voice ran on untouched

    s->Stop();
    s->PlayOneShot(shot.get());
    EXPECT_TRUE(s->isPlaying());  // a one-shot alone counts as playing
    tw.Run(0.25f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    AudioSource* s = Source(Tone(2));
    s->Play();
    tw.Run(0.5f);
    s->Play();
    // The second Play replaces the main voice instead of adding one, unlike PlayOneShot. The time
    // below would otherwise be 0.6.
    EXPECT_EQ(audio.voiceCount(), 1);
    tw.Run(0.1f);
    EXPECT_NEAR(s->time(), 0.1f, 0.002f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionOfEveryVoiceUntilUnPause) {
    AudioSource* s = Source(Tone(0.5f));
    const auto shot = Tone(0.3f);
    s->Play();
    s->PlayOneShot(shot.get());
    tw.Run(0.2f);
    s->Pause();
    // A paused source does not count as playing, although its voices still exist.
    EXPECT_FALSE(s->isPlaying());
    // Two seconds is longer than either clip, so a voice that kept running in the pause would be
    // over by now.
    tw.Run(2);
    EXPECT_EQ(audio.voiceCount(), 2);  // paused voices are not over
    EXPECT_NEAR(s->time(), 0.2f, 0.002f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // The one-shot was held at 0.2 of its 0.3 s, so it ends 0.1 s after resuming, while the main
    // voice goes on to 0.35.
    tw.Run(0.15f);
    EXPECT_NEAR(s->time(), 0.35f, 0.002f);
    EXPECT_EQ(audio.voiceCount(), 1);  // the one-shot resumed too and has ended
}

TEST_F(AudioSourceTest, SetTimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
    AudioSource* s = Source(Tone(1));
    // No voice exists yet, so the source has to remember 0.4 and let Play begin there; 0.1 s later
    // it stands at 0.5.
    s->SetTime(0.4f);
    EXPECT_FLOAT_EQ(s->time(), 0.4f);
    s->Play();
    tw.Run(0.1f);
    EXPECT_NEAR(s->time(), 0.5f, 0.002f);
    // From 0.9 only 0.1 s is left: still playing after 0.05 s, over after another 0.1 s.
    s->SetTime(0.9f);
    tw.Run(0.05f);
    EXPECT_TRUE(s->isPlaying());
    tw.Run(0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheMainVoiceAndItsOneShots) {
    AudioSource* s = Source(Tone(1));
    // The second source shows that Stop reaches only the voices of its own source: of three
    // voices, this one must remain.
    AudioSource* other = Source(Tone(1), "other");
    s->Play();
    s->PlayOneShot(s->clip.get());
    other->Play();
    tw.Step();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    EXPECT_EQ(audio.voiceCount(), 1);
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingOrDestroyingStopsTheSource) {
    struct Case {
        const char* what;
        void (*act)(AudioSource*);
    };
    // Lambdas without captures turn into plain function pointers, which is what the act field
    // holds.
    const Case cases[] = {
        {"component disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(false); }},
        {"object destroyed", [](AudioSource* s) { World::Get().Destroy(s->gameObject(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a parent, even where it plays no part, so that all four run through the
        // same setup.
        GameObject* parent = GameObject::Create("parent");
        AudioSource* s = Source(Tone(1));
        s->transform()->SetParent(parent->transform());
        s->loop = true;
        s->Play();
        s->PlayOneShot(s->clip.get());
        tw.Step();
        // Makes sure that both voices were there, so the zero below comes from the act and not
        // from a source that never started.
        ASSERT_EQ(audio.voiceCount(), 2);
        c.act(s);
        // The last case destroys the object, so s must not be used from here on.
        tw.Step();
        EXPECT_EQ(audio.voiceCount(), 0);
        World::Get().Destroy(parent, 0);
        tw.Step();
    }
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsTiming) {
    AudioSource* s = Source(Tone(0.5f));
    s->volume = 0.8f;
    s->Play();
    tw.Run(0.1f);
    // Writing the field directly takes effect with the next frame, hence the Step. SetMute below
    // is checked without one.
    s->mute = true;
    tw.Step();
    EXPECT_FLOAT_EQ(MainParams(s).gain, 0);
    tw.Run(0.2f);
    EXPECT_TRUE(s->isPlaying());
    // 0.1 s, one frame of 1/60 s and 0.2 s make 0.3167: the position moved on while muted.
    EXPECT_NEAR(s->time(), 0.3167f, 0.002f);
    s->SetMute(false);
    EXPECT_FLOAT_EQ(MainParams(s).gain, 0.8f);
    tw.Run(0.2f);
    EXPECT_FALSE(s->isPlaying());  // ended on time, as if never muted
}

TEST_F(AudioSourceTest, SettersReachPlayingVoicesAtOnceAndFieldsByTheFrameEnd) {
    AudioSource* s = Source(Tone(2));
    const auto shot = Tone(2);
    s->Play();
    s->PlayOneShot(shot.get(), 0.5f);
    // The gain and pan are read with no frame in between, so the setters must pass them on
    // themselves.
    s->SetVolume(0.4f);
    s->SetPanStereo(-3);  // clamped
    EXPECT_FLOAT_EQ(MainParams(s).gain, 0.4f);
    EXPECT_FLOAT_EQ(MainParams(s).pan, -1);

    tw.Run(0.5f);
    s->pitch = 2;
    s->volume = 1.5f;  // clamped
    tw.Step();
    EXPECT_FLOAT_EQ(MainParams(s).pitch, 2);
    EXPECT_FLOAT_EQ(MainParams(s).gain, 1);
    // 0.5 s at pitch 1 plus one frame at pitch 2 comes to about 0.53. Had the new pitch been
    // applied to the whole time played, it would be above 1.
    EXPECT_NEAR(s->time(), 0.52f, 0.02f);  // the time already played is kept, not re-paced
    tw.Run(0.5f);
    // Half a second at pitch 2 adds a full second of the clip. The 0.48 s then left take 0.24 s,
    // less than the final run of 0.3 s.
    EXPECT_NEAR(s->time(), 1.52f, 0.02f);
    // the one-shot follows the source's pitch too, so both are over by 1.25 s
    tw.Run(0.3f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SoundPlaysOnThroughTimeScaleZero) {
    AudioSource* s = Source(Tone(0.5f));
    // The scale is global, so the test sets it to 1 again at its end. The checks are EXPECTs,
    // which do not leave the function, so that line is reached even when one fails.
    Time::SetTimeScale(0);
    s->Play();
    tw.Run(0.4f);
    EXPECT_NEAR(s->time(), 0.4f, 0.002f);
    tw.Run(0.2f);
    EXPECT_FALSE(s->isPlaying());
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, SpatialVoicesFollowTheirObjectAndTheListenerItsObject) {
    GameObject* camera = GameObject::Create("camera");
    camera->AddComponent<AudioListener>();
    camera->transform()->SetPosition({0, 0, -10});
    AudioSource* s3d = Source(Tone(2), "ship");
    // The ship and the ui source get the same position, so the blend alone decides which voice is
    // spatial.
    s3d->spatialBlend = 1;
    AudioSource* s2d = Source(Tone(2), "ui");
    s2d->spatialBlend = 0.4f;  // below one half: 2D
    s3d->transform()->SetPosition({3, 1, 0});
    s2d->transform()->SetPosition({3, 1, 0});
    s3d->Play();
    s2d->Play();
    tw.Step();
    EXPECT_EQ(device().listenerPosition(), Vector3(0, 0, -10));
    EXPECT_TRUE(MainParams(s3d).spatial);
    EXPECT_EQ(MainParams(s3d).position, Vector3(3, 1, 0));
    EXPECT_FALSE(MainParams(s2d).spatial);

    // Moves both objects while the voices play: positions have to be passed on each frame and not
    // just when a voice starts.
    s3d->transform()->SetPosition({-2, 0, 0});
    camera->transform()->SetPosition({1, 1, -10});
    tw.Step();
    EXPECT_EQ(MainParams(s3d).position, Vector3(-2, 0, 0));
    EXPECT_EQ(device().listenerPosition(), Vector3(1, 1, -10));
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndHandedToTheDevice) {
    audio.SetMasterVolume(0.25f);
    // No frame runs in this test, so the setter has to hand the gain to the device at once, and
    // already clamped.
    EXPECT_FLOAT_EQ(device().masterGain(), 0.25f);
    audio.SetMasterVolume(1.5f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
    EXPECT_FLOAT_EQ(device().masterGain(), 1);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
    AudioSource* s = Source(Tone(1));
    s->SetEnabled(false);
    // Created before the calls, so that it catches their warnings.
    LogCapture log;
    s->Play();
    s->PlayOneShot(s->clip.get());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("Play on 'speaker' ignored: the audio source is disabled", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("PlayOneShot on 'speaker' ignored", LogLevel::Warning));
}

TEST_F(AudioSourceTest, BindableMethodsDriveTheSource) {
    AudioSource* s = Source(Tone(1));
    const TypeInfo& type = AudioSource::StaticType();
    // Fields and methods are looked up by the name given here as text, so renaming one in the
    // reflection data breaks this test even when the C++ still compiles.
    for (const char* field :
         {"clip", "volume", "pitch", "panStereo", "spatialBlend", "priority", "loop", "mute", "playOnAwake"})
        EXPECT_TRUE(type.FindFieldInChain(field)) << field;
    auto call = [&](const char* method) {
        const MethodInfo* m = type.FindMethod(method);
        // Inside the lambda an ASSERT leaves only the lambda. That is enough to keep a null method
        // from being invoked, and the test then goes on.
        ASSERT_TRUE(m) << method;
        m->invoke(s, BindingArg{});
    };
    call("Play");
    EXPECT_TRUE(s->isPlaying());
    call("Pause");
    EXPECT_FALSE(s->isPlaying());
    call("UnPause");
    EXPECT_TRUE(s->isPlaying());
    call("Stop");
    EXPECT_EQ(audio.voiceCount(), 0);
}

// ---- the voice limit ---------------------------------------------------------------

TEST(AudioVoiceLimit, DropsTheLeastImportantOldestFirstAndRefusesAVoiceBelowAll) {
    // A higher number means less important. At the limit the voice with the highest number makes
    // room, the oldest among equals, and a newcomer whose number is above all the others gets no
    // voice.
    struct Case {
        const char* what;
        std::vector<int> playing;  // priorities, started in this order
        int newcomer;
        std::vector<bool> stillPlaying;  // the earlier ones, after the newcomer tried
        bool newcomerPlays;
    };
    // In the second case the newcomer ties with two voices at 128 and still gets in, at the cost
    // of the older one. In the last, 300 counts as 256, ties with the second voice and goes
    // because it started first.
    const Case cases[] = {
        {"highest number goes", {128, 200, 128}, 100, {true, false, true}, true},
        {"among equals the oldest goes", {128, 50, 128}, 128, {false, true, true}, true},
        {"a newcomer below all does not start", {128, 200, 10}, 256, {true, true, true}, false},
        {"out-of-range priorities are clamped", {300, 256, 0}, 255, {false, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld tw;
        // The limit is given at construction, so each case builds its own system and world. The
        // system is declared last and thus destroyed first.
        AudioSystem audio(3);
        tw.world().AddSystem(&audio);
        const auto clip = Tone(5);
        std::vector<AudioSource*> sources;
        auto start = [&](int priority) {
            auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
            s->clip = {clip, "tone.wav"};
            s->priority = priority;
            s->Play();
            // Running a frame after each start puts the voices a frame apart in age.
            tw.Step();
            return s;
        };
        for (int p : c.playing) sources.push_back(start(p));
        AudioSource* newcomer = start(c.newcomer);
        for (size_t i = 0; i < sources.size(); ++i)
            EXPECT_EQ(sources[i]->isPlaying(), c.stillPlaying[i]) << i;
        EXPECT_EQ(newcomer->isPlaying(), c.newcomerPlays);
        // Holds for every case: either one voice was exchanged for another or the newcomer was
        // refused.
        EXPECT_EQ(audio.voiceCount(), 3);
    }
}

TEST(AudioVoiceLimit, VoicesEndedWithinTheFrameFreeTheirPlaceBeforeAnyIsDropped) {
    test::TestWorld tw;
    AudioSystem audio(2);
    tw.world().AddSystem(&audio);
    auto* a = GameObject::Create("a")->AddComponent<AudioSource>();
    // 0.09 s is 5.4 frames at 60 a second: the voice still plays after five steps and ends within
    // the sixth.
    a->clip = {Tone(0.09f), "short.wav"};
    auto* b = GameObject::Create("b")->AddComponent<AudioSource>();
    b->clip = {Tone(5), "long.wav"};
    // This makes b the first to be dropped. If the ended voice of a still held its place, the
    // one-shot would push b out.
    b->priority = 256;
    a->Play();
    b->Play();
    tw.Step(5);  // a ends early in the next frame, before the system has looked
    // Added only after the five steps, so the callback runs just once, in the sixth frame.
    auto* caller = a->gameObject()->AddComponent<UpdateHook>();
    caller->onUpdate = [&] { a->PlayOneShot(a->clip.get()); };
    tw.Step();
    EXPECT_TRUE(b->isPlaying());
    // The main voice of a is over, so it is the one-shot that counts here.
    EXPECT_TRUE(a->isPlaying());
}

// ---- without a system --------------------------------------------------------------

TEST(AudioWithoutSystem, PlayWarnsOnceAndDoesNothing) {
    test::TestWorld tw;
    // Stops here if another test has left a system behind, as nothing below would then mean
    // anything.
    ASSERT_EQ(AudioSystem::Current(), nullptr);
    auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
    s->clip = {Tone(1), "tone.wav"};
    LogCapture log;
    s->Play();
    s->Play();
    s->PlayOneShot(s->clip.get());
    tw.Step();
    EXPECT_FALSE(s->isPlaying());
    // Three attempts give a single warning.
    EXPECT_EQ(log.Count("there is no AudioSystem"), 1);
    // Without a system there is no voice to act on; these calls must simply do nothing.
    s->Stop();
    s->Pause();
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST(AudioSystemLifetime, CurrentIsTheLiveSystem) {
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    {
        AudioSystem audio;
        EXPECT_EQ(AudioSystem::Current(), &audio);
        // Asks for the headless form with eight voices. The newer system takes over as the current
        // one, even while the first still lives.
        auto headless = AudioSystem::Create(true, 8);
        EXPECT_EQ(AudioSystem::Current(), headless.get());
        EXPECT_STREQ(headless->backend().name(), "null");
        EXPECT_EQ(headless->maxVoices(), 8);
    }
    // Both are gone by now, headless first because locals are destroyed in reverse order, and
    // neither may stay behind as current.
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}
