#pragma once
// Punches and shakes: a position or scale that swings around its value at the start and
// comes back to it at the end.
//   Punch: a decaying swing along the punch vector; `vibrato` half-swings over the
//          duration; the swings against the vector are scaled by `elasticity` (0..1).
//   Shake: `vibrato` random offsets per second within ±strength on each axis, drawn
//          from engine::Random when the tween starts, fading to nothing when `fadeOut`.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

#include <vector>

namespace engine {

class VibrationTween final : public Tween {
public:
    static constexpr int kPoolKind = 1;
    VibrationTween() = default;

    void SetupPunch(TweenTarget property, const Vector3& punch, float duration, int vibrato,
                    float elasticity);
    void SetupShake(TweenTarget property, const Vector3& strength, float duration, int vibrato, bool fadeOut);

protected:
    void Capture() override;
    void Apply(float eased, int increment) override;
    bool PropertyAlive() const override { return property_.alive(); }
    void ResetState() override;

private:
    void Setup(TweenTarget property, const Vector3& amount, float duration, int vibrato);
    Vector3 PunchOffset(float f) const;
    Vector3 ShakeOffset(float f) const;

    TweenTarget property_;
    bool shake_ = false;
    Vector3 amount_{0.f};
    int vibrato_ = 10;
    float elasticity_ = 1.f;
    bool fadeOut_ = true;
    Vector4 base_{0.f};
    bool captured_ = false;
    // Shake offsets at even steps of the duration; the first and last are zero.
    std::vector<Vector3> shakePoints_;
};

}  // namespace engine
