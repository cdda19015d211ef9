#pragma once
// One finger on the screen as a frame sees it. The mouse's left button is finger 0.

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin at the bottom-left, y up.
    Vector2 position{0.f, 0.f};
    // Travel since the previous frame (zero in the frame the touch began).
    Vector2 deltaPosition{0.f, 0.f};
    // Unscaled seconds since the touch last began or moved.
    float deltaTime = 0;
    // 1 for a single tap; counts up for quick taps at the same place.
    int tapCount = 1;
};

}  // namespace engine
