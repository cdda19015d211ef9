#pragma once
// The autoplay pilot's finger on the screen: it gives its input through the engine's
// touch input, one change a frame, as a finger on glass would. In drag control it keeps
// touching inside a safe middle part of the screen (away from the HUD's buttons) and
// slides by as much as the ship is to move; near that part's edge it lifts and touches
// down again in the middle. In tap control it holds where the ship is to go. A button is
// pressed with a tap on its middle: down in one frame, up in the next.

#include "engine/core/Math.h"

namespace engine {
class InputSystem;
}

class PilotFinger {
public:
    static constexpr int kFinger = 0;

    // Slides the finger by `pixels` (touching down first when it is up).
    void Slide(engine::InputSystem& input, engine::Vector2 pixels, engine::Vector2 screen);
    // Holds the finger at `at` (touching down there first when it is up).
    void Hold(engine::InputSystem& input, engine::Vector2 at);
    // Lifts the finger if it is down; true when it was already up.
    bool Lift(engine::InputSystem& input);
    // Taps `at`; false while the finger must first be lifted.
    bool Tap(engine::InputSystem& input, engine::Vector2 at);
    // Called once a frame before the calls above: a tap's release comes a frame later.
    bool Settle(engine::InputSystem& input);

    bool down() const { return down_; }
    engine::Vector2 at() const { return at_; }

private:
    bool down_ = false;
    bool tapping_ = false;  // down for a tap: released next frame
    bool movedThisFrame_ = false;
    engine::Vector2 at_{0, 0};
};
