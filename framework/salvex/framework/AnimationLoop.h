#pragma once
// AnimationLoop: steps through its sprites every `frameTime` and starts again after the
// last. The sprite changes only at a step, so the first sprite it shows is sprite 1.

#include "framework/salvex/framework/SpriteAnimation.h"

namespace Quarnel::Salvex::Framework {

class AnimationLoop : public SpriteAnimation {
    SL_COMPONENT(AnimationLoop, SpriteAnimation)
public:
    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework
