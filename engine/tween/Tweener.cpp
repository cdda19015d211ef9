/*
 * Turns a start and an end value into start_ and change_, then writes points along that line.
 * Setup stores the request, Capture reads the property once to fix the values, and Apply relies on
 * them.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine {
namespace {

// Per-axis turn in (-180, 180]: rotations take the short way round.
float ShortestTurn(float degrees) {
    // fmod keeps the sign of its input, so both ends need a correction: 350 becomes -10, -340
    // becomes 20, and -180 becomes 180.
    float d = std::fmod(degrees, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

}  // namespace

void Tweener::Setup(TweenTarget property, const Vector4& end, float duration) {
    property_ = std::move(property);
    end_ = end;
    duration_ = std::max(duration, 0.f);
    SetTarget(property_.owner());
}

void Tweener::SetFrom() {
    from_ = true;
    captured_ = false;
    Capture();
}

void Tweener::Capture() {
    if (captured_ || !property_.alive()) return;
    captured_ = true;
    const Vector4 current = property_.Read();
    // With the property at 2 and end_ at 5, a plain tween starts at 2 and changes by 3, or by 5 if
    // relative. With from_ it starts at 5 and changes by -3, or starts at 7 and changes by -5 if
    // relative.
    const Vector4 given = relative_ ? current + end_ : end_;
    start_ = from_ ? given : current;
    const Vector4 end = from_ ? current : given;
    change_ = end - start_;
    // Relative turns are left whole, so a relative 720 degrees makes two full turns.
    if (property_.property() == TweenProperty::Rotation && !relative_)
        change_ = {ShortestTurn(change_.x), ShortestTurn(change_.y), ShortestTurn(change_.z), 0.f};
    if (from_) property_.Write(start_);
}

void Tweener::Apply(float eased, int increment) {
    // Each increment adds one whole change: start 2, change 3, increment 1 and eased 0.5 give 6.5.
    property_.Write(start_ + change_ * (static_cast<float>(increment) + eased));
}

float Tweener::SpeedDistance() const {
    return glm::length(change_);
}

void Tweener::ResetState() {
    Tween::ResetState();
    property_.Clear();
    end_ = start_ = change_ = Vector4(0.f);
    from_ = false;
    captured_ = false;
}

}  // namespace engine
