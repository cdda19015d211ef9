#include "framework/salvex/framework/AnimationPingPong.h"

#include "engine/core/Time.h"

SL_REFLECT(Quarnel::Salvex::Framework::AnimationPingPong) {
    t.Field("_pingPong", &Quarnel::Salvex::Framework::AnimationPingPong::_pingPong);
}

namespace Quarnel::Salvex::Framework {

void AnimationPingPong::Update() {
    const int32_t n = frameCount();
    if (n == 0) return;
    _frameTime += engine::Time::deltaTime();
    if (_frameTime < frameTime) return;
    _frame += _pingPong;
    _frameTime = 0;
    if (_frame < 1) {
        _frame = 0;
        _pingPong = -_pingPong;
    } else if (_frame >= n - 1) {
        _frame = n - 1;
        _pingPong = -_pingPong;
    }
    Show();
}

}  // namespace Quarnel::Salvex::Framework
