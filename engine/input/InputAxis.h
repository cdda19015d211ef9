#pragma once
// A named axis in [-1, 1] driven by a negative and a positive button. The value moves
// towards the pressed direction at `sensitivity` units per second, falls back to 0 at
// `gravity` units per second when nothing is pressed, and jumps to 0 first when the
// direction reverses, so that a reversal is not sluggish.

namespace engine {

class InputAxis {
public:
    static constexpr float kSensitivity = 3.f;
    static constexpr float kGravity = 3.f;

    // `negative` / `positive`: whether a button of that direction is held this frame.
    void Update(bool negative, bool positive, float dt);

    float value() const { return value_; }
    float raw() const { return raw_; }

private:
    float value_ = 0;
    float raw_ = 0;
};

}  // namespace engine
