#pragma once
// AnimationPingPong: steps through its sprites forwards and back: 1, 2, ..., n - 1,
// n - 2, ..., 0, 1, ...

#include "framework/salvex/framework/SpriteAnimation.h"

namespace Quarnel::Salvex::Framework {

class AnimationPingPong : public SpriteAnimation {
    SL_COMPONENT(AnimationPingPong, SpriteAnimation)
public:
    // The current direction, +1 or -1.
    int32_t _pingPong = 1;

    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework
