#pragma once
// A tween of one property from its value at the start towards an end value: moves,
// scales, rotations, colours, fades and plain floats.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Tweener final : public Tween {
public:
    static constexpr int kPoolKind = 0;
    Tweener() = default;

    void Setup(TweenTarget property, const Vector4& end, float duration);
    // Plays from the end value back to the current one. The values are taken at once
    // and the property jumps to the from value now, so call SetRelative before this.
    void SetFrom();

protected:
    void Capture() override;
    void Apply(float eased, int increment) override;
    float SpeedDistance() const override;
    bool PropertyAlive() const override { return property_.alive(); }
    void ResetState() override;

private:
    TweenTarget property_;
    Vector4 end_{0.f};
    Vector4 start_{0.f};
    Vector4 change_{0.f};
    bool from_ = false;
    bool captured_ = false;
};

}  // namespace engine
