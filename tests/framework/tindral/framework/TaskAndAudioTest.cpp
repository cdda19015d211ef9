// Effects played by id, the audio-channel pool, intro sounds and the deactivator.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/Deactivator.h"
#include "framework/tindral/framework/IntroSound.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;

namespace fwtest {
// Remembers every play, with the scale the effect itself applies.
class RecordingTask : public F::TaskBase {
    SL_COMPONENT(RecordingTask, F::TaskBase)
public:
    struct Played {
        std::string who;
        float effectiveScale;
        int sortingOrder;
    };
    // Shared by all tests in the process, so a test that reads it has to clear it first.
    static inline std::vector<Played> played;
    void Play(const engine::Vector3&, engine::Transform*, float s, int sortingOrder) override {
        // The scale passed in is multiplied by the task's own: a task with scale 2 played at 1
        // records 2.
        played.push_back({name(), s * scale, sortingOrder});
    }
};
}  // namespace fwtest

SL_REFLECT(fwtest::RecordingTask) {}

namespace {
using fwtest::RecordingTask;

RecordingTask* Task(const std::string& object, const std::string& id, float scale = 1) {
    auto* t = GameObject::Create(object)->AddComponent<RecordingTask>();
    t->id = id;
    t->scale = scale;
    return t;
}

std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    // One channel at 8000 samples a second, so the sample count sets the length. The tests hold
    // the returned pointer while channels play the clip through a raw one.
    return engine::AudioClip::Create("beep", 8000, 1,
                                     std::vector<int16_t>(static_cast<size_t>(8000 * seconds), 1000));
}

GameObject* Channels(int count) {
    GameObject* go = GameObject::Create("Channels");
    // Inactive until all the sources are in place, so that AudioChannels finds the full set when
    // it wakes. With playOnAwake off, no source starts by itself and all begin free.
    go->SetActive(false);
    for (int i = 0; i < count; ++i) go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->AddComponent<F::AudioChannels>();
    go->SetActive(true);
    return go;
}
}  // namespace

TEST(TaskBaseTest, EffectsArePlayedByIdInRegistrationOrder) {
    test::FrameworkWorld fw;
    RecordingTask::played.clear();
    Task("Big", "Boom", 2);
    Task("Small", "Boom");
    RecordingTask* other = Task("Spark", "Spark");
    EXPECT_EQ(F::TaskBase::Get("Boom"), nullptr) << "tasks register before their first frame";
    // Registration happens in this frame, not on adding the component, so an effect can't be
    // played in the moment it is created.
    fw.Step();
    ASSERT_EQ(F::TaskBase::_tasks.size(), 3u);
    EXPECT_EQ(F::TaskBase::Get("Spark"), other);

    other->SetEnabled(false);
    EXPECT_EQ(F::TaskBase::Get("Spark"), other) << "a disabled effect can still be played";

    // Plays each task with the id, in the order of registration. The scale of 1 is handed on as it
    // is; applying the task's scale here too would record 4 for Big.
    F::TaskBase::Play("Boom", {0, 0, 0}, nullptr, 1, 7);
    ASSERT_EQ(RecordingTask::played.size(), 2u);
    EXPECT_EQ(RecordingTask::played[0].who, "Big");
    EXPECT_FLOAT_EQ(RecordingTask::played[0].effectiveScale, 2) << "the effect applies its own scale";
    EXPECT_EQ(RecordingTask::played[0].sortingOrder, 7);
    EXPECT_EQ(RecordingTask::played[1].who, "Small");
    // Get returns only the first match, Big, so this adds a single record at index 2.
    F::TaskBase::Get("Boom")->Play({0, 0, 0}, nullptr, 1, 0);
    EXPECT_FLOAT_EQ(RecordingTask::played[2].effectiveScale, 2) << "the same as played directly";

    engine::Destroy(other->gameObject());
    fw.Step();
    EXPECT_EQ(F::TaskBase::_tasks.size(), 2u) << "a destroyed task leaves the registry";
}

TEST(TaskBaseTest, AnUnknownIdIsLoggedOnceAndPlaysNothing) {
    test::FrameworkWorld fw;
    RecordingTask::played.clear();
    Task("Big", "Boom");
    fw.Step();
    engine::LogCapture log;
    F::TaskBase::Play("boom", {0, 0, 0}, nullptr, 1, 0);
    EXPECT_EQ(F::TaskBase::Get("boom"), nullptr);
    EXPECT_TRUE(RecordingTask::played.empty());
    // Ids are case-sensitive. One entry for two calls means that Play logs the miss and Get stays
    // silent.
    EXPECT_EQ(log.Count("No effect task has the id 'boom'"), 1);
}

TEST(TaskBaseTest, ATaskThatWasNeverActiveIsNotRegistered) {
    test::FrameworkWorld fw;
    GameObject* go = GameObject::Create("Dormant");
    go->SetActive(false);
    go->AddComponent<RecordingTask>()->id = "Dormant";
    // Several frames pass to show that the task is really left out and not merely late.
    fw.Step(3);
    EXPECT_TRUE(F::TaskBase::_tasks.empty());
}

TEST(AudioChannelsTest, SoundsTakeTheFirstFreeChannelAndAreDroppedWhenAllAreBusy) {
    test::FrameworkWorld fw;
    const auto clip = Clip(1);
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 1, 0, 1), nullptr) << "no channels yet";
    GameObject* go = Channels(2);
    // Refers to the pool's own list, so it must not be read once the pool is destroyed further
    // down.
    const auto& channels = *F::AudioChannels::channels;
    ASSERT_EQ(channels.size(), 2u);

    // The third argument becomes the channel's pan and the last its pitch.
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 0.5f, 0.3f, 1.5f), channels[0].get());
    EXPECT_FLOAT_EQ(channels[0]->panStereo, 0.3f);
    EXPECT_FLOAT_EQ(channels[0]->pitch, 1.5f);
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 1, 0, 1), channels[1].get());
    EXPECT_EQ(F::AudioChannels::GetAvailableChannel(), nullptr);
    // A sound that finds no free channel is not queued and cuts off none that is playing; the
    // caller gets null.
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 1, 0, 1), nullptr) << "both busy: dropped";
    fw.Step(70);  // the one-second clips end
    EXPECT_EQ(F::AudioChannels::GetAvailableChannel(), channels[0].get());

    EXPECT_EQ(F::AudioChannels::Play(nullptr, 1, 0, 1), nullptr) << "no clip";
    F::AudioChannels::mute = true;
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 1, 0, 1), nullptr) << "muted";
    // The flag is static and would silence later sounds as well, so it is put back.
    F::AudioChannels::mute = false;

    engine::Destroy(go);
    fw.Step();
    // Destroying the pool clears the optional itself, back to the state before any pool existed,
    // and Play copes with that by returning null.
    EXPECT_FALSE(F::AudioChannels::channels.has_value());
    EXPECT_EQ(F::AudioChannels::Play(clip.get(), 1, 0, 1), nullptr);
}

TEST(AudioPropertiesTest, PlaysOnlyWhenEnabledAndNotMuted) {
    test::FrameworkWorld fw;
    Channels(2);
    const auto clip = Clip(1);
    F::AudioProperties sound;
    sound.audioClip = {clip, "beep"};
    sound.enabled = false;
    EXPECT_EQ(sound.Play(), nullptr) << "disabled, though channels are free";
    sound.enabled = true;
    // This flag is separate from AudioChannels::mute and is checked by the sound itself.
    F::AudioProperties::mute = true;
    EXPECT_EQ(sound.Play(), nullptr);
    F::AudioProperties::mute = false;
    // Getting the first channel also shows that the refused plays did not occupy one.
    EXPECT_EQ(sound.Play(), (*F::AudioChannels::channels)[0].get());
}

TEST(IntroSoundTest, PlaysOncePerEnablingAtTheFirstFrameTheChannelsExist) {
    test::FrameworkWorld fw;
    const auto clip = Clip(0.1f);
    GameObject* ship = GameObject::Create("Ship");
    auto* intro = ship->AddComponent<F::IntroSound>();
    intro->audioProperties.audioClip = {clip, "beep"};
    fw.Step(3);
    // A non-null pointer means that the sound is still due. It is cleared once the sound has
    // played, which keeps it from repeating every frame.
    EXPECT_NE(intro->_audioProperties, nullptr) << "still waiting: no channels";

    GameObject* channels = Channels(1);
    auto* channel = channels->GetComponent<engine::AudioSource>();
    fw.Step();
    EXPECT_TRUE(channel->isPlaying()) << "played in the first frame after the channels appeared";
    EXPECT_EQ(intro->_audioProperties, nullptr);
    // Long enough for the 0.1 second clip to end, so a channel still playing here would mean that
    // the sound was started again.
    fw.Step(30);
    EXPECT_FALSE(channel->isPlaying()) << "once";

    // Switching the object off and on makes the sound due again; the channel is free by now, so it
    // plays in the next frame.
    ship->SetActive(false);
    ship->SetActive(true);
    fw.Step();
    EXPECT_TRUE(channel->isPlaying()) << "again after enabling again";
}

TEST(DeactivatorTest, TheObjectCannotStayActive) {
    test::FrameworkWorld fw;
    GameObject* hint = GameObject::Create("Hint");
    GameObject* child = GameObject::Create("Text");
    child->transform()->SetParent(hint->transform());
    // The object is active, so the component is enabled inside AddComponent and switches the
    // object off before the call returns.
    hint->AddComponent<F::Deactivator>();
    EXPECT_FALSE(hint->activeSelf());
    // Activation enables the component, which undoes it within the same call. Anything below the
    // object stays inactive in the hierarchy too.
    hint->SetActive(true);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    fw.Step();
    EXPECT_FALSE(hint->activeSelf());
}
