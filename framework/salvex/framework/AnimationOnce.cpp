#include "framework/salvex/framework/AnimationOnce.h"

#include "engine/core/Time.h"

SL_REFLECT(Quarnel::Salvex::Framework::AnimationOnce) {
    using C = Quarnel::Salvex::Framework::AnimationOnce;
    t.Field("destroy", &C::destroy).Field("_supend", &C::_supend);
}

namespace Quarnel::Salvex::Framework {

void AnimationOnce::Update() {
    const int32_t n = frameCount();
    if (_supend || n == 0) return;
    _frameTime += engine::Time::deltaTime();
    if (_frameTime >= frameTime) {
        _frame += 1;
        _frameTime = 0;
    }
    if (_frame > n - 1) {
        _frame = n - 1;
        if (destroy) {
            Show();
            engine::Destroy(gameObject());
        } else {
            _supend = true;
        }
    }
    Show();
}

}  // namespace Quarnel::Salvex::Framework
