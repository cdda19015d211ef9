#pragma once
// Everything the input queries answer for one frame: touches, the primary pointer,
// mouse buttons, keys and axes. The input system builds it once per frame from the raw
// events queued since the previous frame.
//
// Every input changes at most once per frame. An event that would change an input a
// second time (a release right after a press, a press right after a release) waits for
// the next frame together with every later event of the same input, so quick taps and
// key presses are never lost and their order is kept.

#include "engine/input/ButtonSet.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class InputState {
public:
    static constexpr int kMouseButtons = 3;

    InputState();

    void BeginFrame(double now);
    // Applies the events in order; those that have to wait are appended to `waiting`.
    void Apply(std::span<const InputEvent> events, std::vector<InputEvent>& waiting);
    void EndFrame(float dt);

    std::span<const Touch> touches() const { return touches_.touches(); }
    // Button 0 is the primary pointer: held while the mouse's left button or any finger
    // is down. Buttons 1 and 2 are the mouse's right and middle buttons.
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    // Where the primary pointer is: the first touch, or else the mouse.
    Vector2 pointerPosition() const { return pointer_; }

    bool key(KeyCode k) const;
    bool keyDown(KeyCode k) const;
    bool keyUp(KeyCode k) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    const InputAxis& horizontal() const { return horizontal_; }
    const InputAxis& vertical() const { return vertical_; }

private:
    bool TryApply(const InputEvent& e);
    bool TryMouseButton(const InputEvent& e, bool down);
    bool TryKey(KeyCode k, bool down);
    static uint64_t ChannelOf(const InputEvent& e);
    bool Waiting(uint64_t channel) const;

    TouchTracker touches_;
    ButtonSet<kMouseButtons> mouse_;  // the left button lives in the touches
    ButtonSet<kKeyCodeCount> keys_;
    bool pointerHeld_ = false;
    bool pointerWasHeld_ = false;
    Vector2 pointer_{0.f, 0.f};
    InputAxis horizontal_, vertical_;
    std::vector<uint64_t> waitingChannels_;
};

}  // namespace engine
