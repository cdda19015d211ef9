#pragma once
// ProgressCounter: makes an object that no tracking spawner spawned count towards the
// level's progress. If the object also carries a spawner's counter, that one counts it
// and this one does nothing, so the object is counted once.

#include "framework/tindral/framework/SpawnerBase.h"

namespace Quarnel::Tindral::Framework {

class ProgressCounter : public engine::Behaviour {
    SL_COMPONENT(ProgressCounter, engine::Behaviour)
public:
    // A spawner's counter on the same object, looked up when enabled.
    engine::Ref<SpawnerBase::ProgressCounter> _progressCounter;

    // Replaceable. Resets the level's progress unless counting is under way.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Tindral::Framework
