/*
 * Turns one frame's raw events into touch, mouse, key and axis state and answers queries from it.
 * A frame runs BeginFrame, then Apply as often as needed, then EndFrame, which derives the pointer
 * and the axes from what was applied. Apply offers an event to the touches, mouse buttons or keys,
 * which may refuse it; a refused event goes to the caller's waiting list and blocks its channel
 * for the rest of the frame. The left mouse button and mouse moves act as finger 0, so they share
 * that finger's channel and state.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {
namespace {

// The mouse's left button drives this finger.
constexpr int kMouseFinger = 0;
constexpr size_t kExpectedWaitingInputs = 16;

// Events of one input share a channel: a finger, a mouse button or a key.
enum class ChannelKind : uint64_t { Finger, MouseButton, Key };

// The kind fills the upper 32 bits and the id the lower. Key 5 gives 0x200000005. The cast to
// uint32_t keeps a negative id from spreading its sign into the kind: finger -1 gives 0xFFFFFFFF.
uint64_t Channel(ChannelKind kind, int id) {
    return (static_cast<uint64_t>(kind) << 32) | static_cast<uint32_t>(id);
}

size_t KeyIndex(KeyCode k) {
    return static_cast<size_t>(k);
}

// The mouse button a key code names, or -1.
int MouseButtonOfKey(KeyCode k) {
    if (k == KeyCode::Mouse0) return 0;
    if (k == KeyCode::Mouse1) return 1;
    if (k == KeyCode::Mouse2) return 2;
    return -1;
}

}  // namespace

InputState::InputState() {
    waitingChannels_.reserve(kExpectedWaitingInputs);
}

// Blocked channels are cleared here and not in Apply, because a frame may call Apply twice: a
// channel blocked by held-over events must still block the new ones.
void InputState::BeginFrame(double now) {
    touches_.BeginFrame(now);
    mouse_.BeginFrame();
    keys_.BeginFrame();
    waitingChannels_.clear();
}

uint64_t InputState::ChannelOf(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            if (e.button != 0) return Channel(ChannelKind::MouseButton, e.button);
            return Channel(ChannelKind::Finger, kMouseFinger);
        case InputEventKind::MouseMove:
            return Channel(ChannelKind::Finger, kMouseFinger);
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            return Channel(ChannelKind::Key, static_cast<int>(e.key));
        default:
            return Channel(ChannelKind::Finger, e.id);
    }
}

bool InputState::Waiting(uint64_t channel) const {
    return std::ranges::find(waitingChannels_, channel) != waitingChannels_.end();
}

void InputState::Apply(std::span<const InputEvent> events, std::vector<InputEvent>& waiting) {
    for (const InputEvent& e : events) {
        const uint64_t channel = ChannelOf(e);
        // The blocked check comes first so that a later event can't overtake a waiting one. For
        // press, release, press of one key in a frame, the first press applies, the release is
        // refused and the second press waits behind it.
        if (!Waiting(channel) && TryApply(e)) continue;
        waiting.push_back(e);
        if (!Waiting(channel)) waitingChannels_.push_back(channel);
    }
}

bool InputState::TryMouseButton(const InputEvent& e, bool down) {
    bool applied = true;
    if (e.button == 0) {
        applied =
            down ? touches_.Down(kMouseFinger, e.position) : touches_.Up(kMouseFinger, e.position, false);
    } else if (e.button > 0) {
        // A negative button reaches neither branch and counts as applied, so it is dropped and
        // never waits.
        applied = mouse_.TrySet(static_cast<size_t>(e.button), down);
    }
    // A refused click leaves the pointer alone; its position takes effect in the frame that
    // applies it.
    if (applied) pointer_ = e.position;
    return applied;
}

// True also covers keys that are ignored. Returning false would put them on the waiting list again
// every frame.
bool InputState::TryKey(KeyCode k, bool down) {
    // Mouse buttons named as keys are read from the mouse; they are not keys of their own.
    if (k == KeyCode::None || MouseButtonOfKey(k) >= 0) return true;
    return keys_.TrySet(KeyIndex(k), down);
}

bool InputState::TryApply(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::PointerDown:
            return touches_.Down(e.id, e.position);
        case InputEventKind::PointerMove:
            return touches_.Move(e.id, e.position);
        case InputEventKind::PointerUp:
            return touches_.Up(e.id, e.position, false);
        case InputEventKind::PointerCancel:
            return touches_.Up(e.id, e.position, true);
        case InputEventKind::MouseDown:
            return TryMouseButton(e, true);
        case InputEventKind::MouseUp:
            return TryMouseButton(e, false);
        case InputEventKind::MouseMove:
            if (!touches_.Move(kMouseFinger, e.position)) return false;
            pointer_ = e.position;
            return true;
        case InputEventKind::KeyDown:
            return TryKey(e.key, true);
        case InputEventKind::KeyUp:
            return TryKey(e.key, false);
        case InputEventKind::FocusLost:
        case InputEventKind::FocusGained:
            return true;  // application events, not input state
    }
    return true;
}

void InputState::EndFrame(float dt) {
    touches_.EndFrame();
    // Last frame's value must be saved before it is overwritten, since the two together give the
    // press and release of button 0.
    pointerWasHeld_ = pointerHeld_;
    pointerHeld_ = touches_.anyHeld();
    // A listed touch overrides the position set by mouse events; with none, the last one stays.
    if (!touches().empty()) pointer_ = touches().front().position;
    horizontal_.Update(key(KeyCode::LeftArrow) || key(KeyCode::A),
                       key(KeyCode::RightArrow) || key(KeyCode::D), dt);
    vertical_.Update(key(KeyCode::DownArrow) || key(KeyCode::S), key(KeyCode::UpArrow) || key(KeyCode::W),
                     dt);
}

bool InputState::mouseButton(int button) const {
    if (button == 0) return pointerHeld_;
    return button > 0 && mouse_.held(static_cast<size_t>(button));
}

bool InputState::mouseButtonDown(int button) const {
    // Fingers are pooled, so a second finger landing while the first is held is no new press, and
    // lifting one of two is no release.
    if (button == 0) return pointerHeld_ && !pointerWasHeld_;
    return button > 0 && mouse_.pressed(static_cast<size_t>(button));
}

bool InputState::mouseButtonUp(int button) const {
    if (button == 0) return !pointerHeld_ && pointerWasHeld_;
    return button > 0 && mouse_.released(static_cast<size_t>(button));
}

bool InputState::key(KeyCode k) const {
    const int button = MouseButtonOfKey(k);
    // TryKey doesn't store mouse keys in keys_, so they are answered from the mouse buttons.
    return button >= 0 ? mouseButton(button) : keys_.held(KeyIndex(k));
}

bool InputState::keyDown(KeyCode k) const {
    const int button = MouseButtonOfKey(k);
    return button >= 0 ? mouseButtonDown(button) : keys_.pressed(KeyIndex(k));
}

bool InputState::keyUp(KeyCode k) const {
    const int button = MouseButtonOfKey(k);
    return button >= 0 ? mouseButtonUp(button) : keys_.released(KeyIndex(k));
}

bool InputState::anyKey() const {
    return keys_.anyHeld() || mouse_.anyHeld() || pointerHeld_;
}

bool InputState::anyKeyDown() const {
    return keys_.anyPressed() || mouse_.anyPressed() || mouseButtonDown(0);
}

}  // namespace engine
