#pragma once
// AnimationPool: named lists of sprites that other components look up by name. The
// per-animation counters are kept for their users; the pool itself advances none.

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class AnimationPool : public engine::Behaviour {
    SL_COMPONENT(AnimationPool, engine::Behaviour)
public:
    class Animation {
    public:
        std::string name = "Animation";
        std::vector<engine::Asset<engine::Sprite>> sprites;
        int32_t _frame = 0;
        float _frameTime = 0;
        int32_t _pingPong = 1;
    };

    std::vector<Animation> animations;

    // The first animation named `name`, or none.
    Animation* Find(const std::string& name);
};

}  // namespace Quarnel::Salvex::Framework

SL_STRUCT(Quarnel::Salvex::Framework::AnimationPool::Animation) {
    using C = Quarnel::Salvex::Framework::AnimationPool::Animation;
    t.Field("name", &C::name).Field("sprites", &C::sprites).Field("_frame", &C::_frame);
    t.Field("_frameTime", &C::_frameTime).Field("_pingPong", &C::_pingPong);
}
