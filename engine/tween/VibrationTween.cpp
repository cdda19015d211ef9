/*
 * Adds a temporary offset to a property's captured value and brings it back to that value at the
 * end. The setup methods choose punch or shake, Capture stores the base and draws the shake
 * points, and Apply adds the offset for the current progress. Capture must succeed before Apply,
 * because a shake interpolates between the stored points.
 */
#include "engine/tween/VibrationTween.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

void VibrationTween::Setup(TweenTarget property, const Vector3& amount, float duration, int vibrato) {
    property_ = std::move(property);
    amount_ = amount;
    duration_ = std::max(duration, 0.f);
    // At least one half-swing, since a punch with a vibrato of 0 would not move at all.
    vibrato_ = std::max(vibrato, 1);
    SetTarget(property_.owner());
}

void VibrationTween::SetupPunch(TweenTarget property, const Vector3& punch, float duration, int vibrato,
                                float elasticity) {
    Setup(std::move(property), punch, duration, vibrato);
    shake_ = false;
    elasticity_ = std::clamp(elasticity, 0.f, 1.f);
}

void VibrationTween::SetupShake(TweenTarget property, const Vector3& strength, float duration, int vibrato,
                                bool fadeOut) {
    Setup(std::move(property), strength, duration, vibrato);
    shake_ = true;
    fadeOut_ = fadeOut;
}

void VibrationTween::Capture() {
    if (captured_ || !property_.alive()) return;
    captured_ = true;
    base_ = property_.Read();
    if (!shake_) return;
    // Vibrato 10 over 0.5 seconds gives 5 steps and 6 points, with fades of 0.8, 0.6, 0.4 and 0.2
    // between the zero ends. The minimum of 2 leaves at least one random point in the middle.
    const int steps = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
    shakePoints_.clear();
    shakePoints_.push_back({0, 0, 0});
    for (int i = 1; i < steps; ++i) {
        const float fade = fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(steps) : 1.f;
        const Vector3 r(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        shakePoints_.push_back(r * amount_ * fade);
    }
    shakePoints_.push_back({0, 0, 0});
}

Vector3 VibrationTween::PunchOffset(float f) const {
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato_) * f);
    if (swing < 0) swing *= elasticity_;
    // With vibrato 10 and elasticity 0.5, progress 0.05 gives 0.95 of the amount and progress 0.15
    // gives -0.425. The last factor brings the offset to zero at the end.
    return amount_ * swing * (1.f - f);
}

Vector3 VibrationTween::ShakeOffset(float f) const {
    const float s = std::clamp(f, 0.f, 1.f) * static_cast<float>(shakePoints_.size() - 1);
    // Capped so that i + 1 exists: with 6 points and f at 1, s is 5, i is 4 and within is 1, which
    // lands on the last point.
    const size_t i = std::min(static_cast<size_t>(s), shakePoints_.size() - 2);
    const float within = s - static_cast<float>(i);
    return shakePoints_[i] + (shakePoints_[i + 1] - shakePoints_[i]) * within;
}

void VibrationTween::Apply(float eased, int /*increment*/) {
    // Easing that overshoots is cut off here. The increment is ignored, so every loop swings
    // around the same base.
    const float f = std::clamp(eased, 0.f, 1.f);
    const Vector3 offset = shake_ ? ShakeOffset(f) : PunchOffset(f);
    property_.Write(base_ + Vector4(offset, 0.f));
}

void VibrationTween::ResetState() {
    Tween::ResetState();
    property_.Clear();
    shake_ = false;
    amount_ = Vector3(0.f);
    vibrato_ = 10;
    elasticity_ = 1.f;
    fadeOut_ = true;
    base_ = Vector4(0.f);
    captured_ = false;
    shakePoints_.clear();
}

}  // namespace engine
