#pragma once
// Game time, as the frame loop sees it. Scaled time stops at time scale 0; unscaled and
// real time go on.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float time() { return static_cast<float>(state().time); }
    static double timeAsDouble() { return state().time; }
    // Inside a fixed step this is the fixed step.
    static float deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
    static double realtimeAsDouble() { return state().realtimeSinceStartup; }
    static float fixedTime() { return static_cast<float>(state().fixedTime); }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { state().fixedDeltaTime = dt > 0 ? dt : state().fixedDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float s) { state().timeScale = s < 0 ? 0 : s; }
    static int64_t frameCount() { return state().frameCount; }

    static TimeState& state();
};

}  // namespace engine
