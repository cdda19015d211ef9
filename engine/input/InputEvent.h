#pragma once
// One raw input event, queued between frames and turned into frame state by the input
// system. Also the unit of input recordings.

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <string_view>

namespace engine {

enum class InputEventKind {
    PointerDown,  // a finger touches the screen (finger 0 is the mouse's left button)
    PointerMove,
    PointerUp,
    PointerCancel,  // the platform took the finger away (the touch ends as cancelled)
    MouseDown,      // a mouse button; the left one (0) is pointer 0
    MouseUp,
    MouseMove,  // the mouse moved, with or without a button held
    KeyDown,
    KeyUp,
    // The window lost or gained focus: scripted in headless runs, where no window
    // reports it. The input system hands these on as application events.
    FocusLost,
    FocusGained,
};

// The event's name in recordings and scripts ("down", "mousedown", "keyup"; both focus
// events are "focus", told apart by their value).
const char* InputEventKindName(InputEventKind kind);
std::optional<InputEventKind> InputEventKindFromName(std::string_view name);

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int id = 0;  // finger id of pointer events
    // Screen pixels, origin at the bottom-left, y up (pointer and mouse events).
    Vector2 position{0.f, 0.f};
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button: 0 left, 1 right, 2 middle

    static InputEvent Pointer(InputEventKind kind, int id, Vector2 position) {
        return {.kind = kind, .id = id, .position = position};
    }
    static InputEvent Mouse(InputEventKind kind, int button, Vector2 position) {
        return {.kind = kind, .position = position, .button = button};
    }
    static InputEvent Key(InputEventKind kind, KeyCode key) { return {.kind = kind, .key = key}; }
    static InputEvent Focus(bool gained) {
        return {.kind = gained ? InputEventKind::FocusGained : InputEventKind::FocusLost};
    }

    bool isFocus() const { return kind == InputEventKind::FocusLost || kind == InputEventKind::FocusGained; }
    bool hasPosition() const {
        return kind != InputEventKind::KeyDown && kind != InputEventKind::KeyUp && !isFocus();
    }
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
