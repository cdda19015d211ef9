/*
 * Tracks one touch through down_, at_ and movedThisFrame_, so that no call sends a second change
 * in the same frame. Settle must run first each frame: it clears the frame's mark and releases a
 * pending tap. Slide, Hold, Lift and Tap then each send one change or none, and leave the rest for
 * a later frame.
 */
#include "pilot/PilotFinger.h"

#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// The part of the screen a dragging finger keeps to, as shares of its width and height
// from the bottom-left: clear of the HUD's corners, of the pause button and of the
// booster button.
constexpr float kSafeLeft = 0.15f, kSafeRight = 0.85f, kSafeBottom = 0.22f, kSafeTop = 0.7f;
constexpr float kHomeX = 0.5f, kHomeY = 0.45f;

}  // namespace

bool PilotFinger::Settle(InputSystem& input) {
    movedThisFrame_ = false;
    if (!tapping_) return true;
    input.PointerUp(kFinger, at_);
    tapping_ = down_ = false;
    movedThisFrame_ = true;
    return false;
}

bool PilotFinger::Lift(InputSystem& input) {
    if (!down_) return true;
    // False here too: the release has to wait for a frame in which nothing else was sent.
    if (movedThisFrame_) return false;
    input.PointerUp(kFinger, at_);
    down_ = false;
    movedThisFrame_ = true;
    return false;
}

void PilotFinger::Slide(InputSystem& input, Vector2 pixels, Vector2 screen) {
    if (movedThisFrame_) return;
    // On a 1000 by 2000 screen the touch lands at (500, 900), inside x 150 to 850 and y 440 to
    // 1400.
    const Vector2 home(screen.x * kHomeX, screen.y * kHomeY);
    if (!down_) {
        input.PointerDown(kFinger, home);
        at_ = home;
        down_ = movedThisFrame_ = true;
        return;
    }
    if (glm::length(pixels) < 0.01f) return;
    const Vector2 next = at_ + pixels;
    const bool inside = next.x >= screen.x * kSafeLeft && next.x <= screen.x * kSafeRight &&
                        next.y >= screen.y * kSafeBottom && next.y <= screen.y * kSafeTop;
    if (!inside) {
        // This move is dropped; the next Slide touches down at home, and sliding resumes with the
        // one after.
        Lift(input);
        return;
    }
    input.PointerMove(kFinger, next);
    at_ = next;
    movedThisFrame_ = true;
}

void PilotFinger::Hold(InputSystem& input, Vector2 at) {
    if (movedThisFrame_) return;
    if (!down_) {
        input.PointerDown(kFinger, at);
        down_ = true;
    } else if (glm::length(at - at_) >= 0.01f) {
        input.PointerMove(kFinger, at);
    } else {
        return;
    }
    at_ = at;
    movedThisFrame_ = true;
}

bool PilotFinger::Tap(InputSystem& input, Vector2 at) {
    if (movedThisFrame_ || down_) {
        Lift(input);
        return false;
    }
    input.PointerDown(kFinger, at);
    at_ = at;
    down_ = tapping_ = movedThisFrame_ = true;
    return true;
}
