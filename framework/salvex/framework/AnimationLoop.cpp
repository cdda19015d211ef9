#include "framework/salvex/framework/AnimationLoop.h"

#include "engine/core/Time.h"

SL_REFLECT(Quarnel::Salvex::Framework::AnimationLoop) {}

namespace Quarnel::Salvex::Framework {

void AnimationLoop::Update() {
    const int32_t n = frameCount();
    if (n == 0) return;
    _frameTime += engine::Time::deltaTime();
    if (_frameTime < frameTime) return;
    _frame += 1;
    _frameTime = 0;
    if (_frame < 0) _frame = n - 1;
    if (_frame > n - 1) _frame = 0;
    Show();
}

}  // namespace Quarnel::Salvex::Framework
