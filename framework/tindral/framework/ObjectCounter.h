#pragma once
// ObjectCounter: counts the objects whose presence matters (the bullet spawners' smart
// spawning reads the count). `objects` is the number of enabled ObjectCounters.

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Tindral::Framework {

class ObjectCounter : public engine::Behaviour {
    SL_COMPONENT(ObjectCounter, engine::Behaviour)
public:
    static inline int32_t objects = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Tindral::Framework
