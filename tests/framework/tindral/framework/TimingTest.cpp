// Pause with the saved time scale, the settings Timing applies, and the timer that is
// both shot interval and ammunition.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/Timer.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;

TEST(TimingTest, PauseAndResumeKeepTheSavedTimeScale) {
    test::FrameworkWorld fw;
    // 0.5 is neither the 0 of a pause nor the 1 that Timing restores when disabled, so getting it
    // back proves that the saved value was used.
    engine::Time::SetTimeScale(0.5f);
    EXPECT_FALSE(F::Timing::Paused());
    F::Timing::SetPaused(true);
    EXPECT_TRUE(F::Timing::Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    F::Timing::SetPaused(true);  // twice: the saved scale is not overwritten with 0
    F::Timing::SetPaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(F::Timing::Paused());
}

TEST(TimingTest, ResumingWithoutAPauseRestoresTheScaleOfTheFirstAccess) {
    test::FrameworkWorld fw;
    engine::Time::SetTimeScale(0.25f);
    EXPECT_FALSE(F::Timing::Paused());  // first access captures 0.25
    // The scale changes behind Timing's back, so the resume below writes 0.25 over the 2. Code
    // that sets the scale itself must expect that.
    engine::Time::SetTimeScale(2);
    F::Timing::SetPaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
}

TEST(TimingTest, EnablingAppliesTheSettingsAndDisablingRestoresThePlatformDefaults) {
    struct Case {
        int fps;
        float scale;
        int vsync;
        int appliedFps;
        float appliedScale;
        int appliedVsync;
        // Null where the settings are valid and no warning is expected.
        const char* warning;
    };
    // Each bad value falls back on its own: with a scale of -2 the frame rate of 60 is still
    // applied and only the scale becomes 1.
    const std::vector<Case> cases = {
        {30, 0.5f, 1, 30, 0.5f, 1, nullptr},
        {-1, 1, 0, -1, 1, 0, nullptr},
        {0, 1, 0, -1, 1, 0, "targetFrameRate 0 is not a frame rate"},
        {60, -2, 0, 60, 1, 0, "timeScale -2 is negative; using 1"},
        {60, 1, 9, 60, 1, 0, "vSyncCount 9 is outside 0 to 4; using 0"},
    };
    for (const Case& c : cases) {
        test::FrameworkWorld fw;
        engine::LogCapture log;
        engine::GameObject* go = engine::GameObject::Create("Timing");
        // Inactive while the fields are filled in, because Timing applies them when it is enabled;
        // added to an active object it would apply its defaults first.
        go->SetActive(false);
        auto* timing = go->AddComponent<F::Timing>();
        timing->targetFrameRate = c.fps;
        timing->timeScale = c.scale;
        timing->vSyncCount = c.vsync;
        go->SetActive(true);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.appliedFps) << c.fps;
        EXPECT_EQ(engine::Time::timeScale(), c.appliedScale) << c.scale;
        EXPECT_EQ(engine::Application::vSyncCount(), c.appliedVsync) << c.vsync;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning)) << c.warning;
        }
        // The same three values are expected after each case, whatever it had applied.
        timing->SetEnabled(false);
        EXPECT_EQ(engine::Application::targetFrameRate(), -1);
        EXPECT_EQ(engine::Application::vSyncCount(), 0);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
    engine::Application::SetVSyncCount(1);
}

namespace {
// Frames (from 1) in which the timer fires over `frames` frames of `dt` seconds.
std::vector<int> FiringFrames(F::Timer& timer, int frames, float dt) {
    // The timer is not part of the world, so nothing steps it: the delta is written straight into
    // the time state and each Update() call stands for one frame.
    engine::Time::state().deltaTime = dt;
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f)
        if (timer.Update()) out.push_back(f);
    return out;
}
}  // namespace

TEST(TimerTest, IntervalAndAmmunition) {
    test::FrameworkWorld fw;
    struct Case {
        const char* what;
        F::Timer timer;
        int frames;
        std::vector<int> fires;
        bool reachedZero;
    };
    auto make = [](float timer, float delay, int counter) {
        F::Timer t;
        t.timer = timer;
        t.delay = delay;
        t.counter = counter;
        return t;
    };
    // An eighth is exact in binary, so 0.5 s runs down to exactly 0. After the shot in frame 1,
    // frames 2 to 5 take the timer from 0.5 to 0, and frame 6 takes it to -0.125 and fires.
    const float dt = 0.125f;
    const std::vector<Case> cases = {
        // Fires at once, then 0.5 s later plus the frame it takes to drop below 0 (the
        // overshoot is dropped).
        {"three shots 0.5 s apart", make(0, 0.5f, 3), 30, {1, 6, 11}, true},
        {"endless", make(0, 0.5f, -1), 20, {1, 6, 11, 16}, false},
        {"stopped", make(0, 0.5f, 0), 10, {}, false},
        {"a first wait", make(0.25f, 0.5f, -1), 10, {3, 8}, false},
        {"a zero interval fires every frame", make(0, 0, 4), 6, {1, 2, 3, 4}, true},
        {"the defaults", F::Timer{}, 5, {1, 3, 5}, false},
    };
    // By copy, since Update() changes the timer and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(FiringFrames(c.timer, c.frames, dt), c.fires) << c.what;
        // True only where shots ran the counter down to 0: a counter that starts at 0, or at -1
        // for endless, does not set the flag.
        EXPECT_EQ(c.timer.GetCounterZeroState(), c.reachedZero) << c.what;
        EXPECT_FALSE(c.timer.GetCounterZeroState()) << c.what << ": reading clears it";
    }
}

TEST(TimerTest, ThePauseStopsTheCountDown) {
    test::FrameworkWorld fw;
    F::Timer timer;
    timer.timer = 0.2f;
    F::Timing::SetPaused(true);
    fw.Step(60);
    // One call after sixty paused frames: it must not fire, and it must take nothing off the 0.2 s
    // left.
    EXPECT_FALSE(timer.Update());
    EXPECT_FLOAT_EQ(timer.timer, 0.2f);
    F::Timing::SetPaused(false);
}
