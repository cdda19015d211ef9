#pragma once
// The input queries game code makes. Answers stay the same for the whole frame; the
// input system updates them once per frame, before Update. Without an input system
// every query answers "nothing pressed".
//
// Screen positions are pixels with the origin at the bottom-left and y up. The mouse's
// left button is touch 0 and, like any finger, drives the primary pointer (mouse
// button 0).

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string_view>

namespace engine {

class InputState;

class Input {
public:
    static int touchCount();
    // The touch at `index` in [0, touchCount()), oldest first.
    static Touch GetTouch(int index);

    // Held, pressed this frame, released this frame. 0 is the primary pointer, 1 the
    // right and 2 the middle mouse button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer's screen position (z = 0).
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button is held / was pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W):
    // smoothed in [-1, 1], or -1, 0 or 1 raw.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // The state the queries read; set by the input system.
    static void SetSource(const InputState* state);
    static const InputState* source();
};

}  // namespace engine
