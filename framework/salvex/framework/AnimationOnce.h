#pragma once
// AnimationOnce: shows its sprites once, from sprite 0 in its first frame, and at the
// end either destroys its object (`destroy`) or stands still on the last sprite.

#include "framework/salvex/framework/SpriteAnimation.h"

namespace Quarnel::Salvex::Framework {

class AnimationOnce : public SpriteAnimation {
    SL_COMPONENT(AnimationOnce, SpriteAnimation)
public:
    bool destroy = true;
    // The animation has ended and stands still.
    bool _supend = false;

    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework
