#include "framework/salvex/framework/AnimationPool.h"

SL_REFLECT(Quarnel::Salvex::Framework::AnimationPool) {
    t.Field("animations", &Quarnel::Salvex::Framework::AnimationPool::animations);
}

namespace Quarnel::Salvex::Framework {

AnimationPool::Animation* AnimationPool::Find(const std::string& name) {
    for (Animation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace Quarnel::Salvex::Framework
