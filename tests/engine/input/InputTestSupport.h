#pragma once
// A hand-stepped world with an input system, and a readable dump of what the input
// queries answer in a frame.

#include "support/TestWorld.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

inline const char* PhaseName(engine::TouchPhase p) {
    switch (p) {
        case engine::TouchPhase::Began:
            return "Began";
        case engine::TouchPhase::Moved:
            return "Moved";
        case engine::TouchPhase::Stationary:
            return "Stationary";
        case engine::TouchPhase::Ended:
            return "Ended";
        case engine::TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// "id:Phase@(x,y)" of every touch, oldest first.
inline std::string DescribeTouches() {
    std::string out;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        out += fmt::format("{}{}:{}@({},{})", i ? " " : "", t.fingerId, PhaseName(t.phase), t.position.x,
                           t.position.y);
    }
    return out;
}

// Everything a frame answers, for comparing whole sessions.
inline std::string DescribeFrame() {
    using engine::Input;
    using engine::KeyCode;
    std::string out = DescribeTouches();
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = Input::GetTouch(i);
        out +=
            fmt::format(" d{}=({},{}) taps{}", t.fingerId, t.deltaPosition.x, t.deltaPosition.y, t.tapCount);
    }
    for (int b = 0; b < 3; ++b) {
        out += fmt::format(" m{}:{}{}{}", b, Input::GetMouseButton(b) ? "H" : "-",
                           Input::GetMouseButtonDown(b) ? "D" : "-", Input::GetMouseButtonUp(b) ? "U" : "-");
    }
    const engine::Vector3 m = Input::mousePosition();
    out += fmt::format(" pointer({},{})", m.x, m.y);
    for (KeyCode k : {KeyCode::A, KeyCode::D, KeyCode::Space, KeyCode::Escape}) {
        out += fmt::format(" {}:{}{}{}", engine::KeyCodeName(k), Input::GetKey(k) ? "H" : "-",
                           Input::GetKeyDown(k) ? "D" : "-", Input::GetKeyUp(k) ? "U" : "-");
    }
    out += fmt::format(" h={:.4f} v={:.4f}", Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    return out;
}

// Puts the screen size and play aspect back after a test that changes them.
struct ScreenSizeGuard {
    int width = engine::Screen::frameWidth();
    int height = engine::Screen::frameHeight();
    float aspect = engine::Screen::playAspect();
    ~ScreenSizeGuard() {
        engine::Screen::SetPlayAspect(aspect);
        engine::Screen::SetSize(width, height);
    }
};

// A world stepped by hand with an input system in it.
struct InputWorld {
    InputWorld() { world.world().AddSystem(&input); }
    ~InputWorld() { world.world().RemoveSystem(&input); }
    InputWorld(const InputWorld&) = delete;
    InputWorld& operator=(const InputWorld&) = delete;

    ScreenSizeGuard screenGuard;
    TestWorld world;
    engine::InputSystem input;
};

class InputTest : public ::testing::Test, protected InputWorld {
protected:
    void Step(int frames = 1) { world.Step(frames); }

    // One frame: the raw events that arrive before it, and what `describe` should say
    // about it.
    struct Frame {
        std::function<void(engine::InputSystem&)> events;
        std::string expected;
    };
    void Play(const std::vector<Frame>& frames, const std::function<std::string()>& describe) {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].events) frames[i].events(input);
            Step();
            EXPECT_EQ(describe(), frames[i].expected) << "frame " << i + 1;
        }
    }
};

}  // namespace test
