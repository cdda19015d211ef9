#pragma once
// Trigger: a keyboard fire button for bullet spawners. Spawners whose triggerId is this
// trigger's (non-empty) id join its list while enabled; while `key` or `altKey` is held
// the trigger fires each of them (through UpdateSpawner) after every frame's updates,
// and when the key is let go it sets their timers to 0 so that the next press fires at
// once.

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class BulletSpawnerBase;

class Trigger : public engine::Behaviour {
    SL_COMPONENT(Trigger, engine::Behaviour)
public:
    // The name spawners find it by.
    std::string id;
    engine::KeyCode key = engine::KeyCode::None;
    engine::KeyCode altKey = engine::KeyCode::None;
    std::vector<engine::Ref<BulletSpawnerBase>> _spawners;

    std::vector<engine::Ref<BulletSpawnerBase>>& spawners() { return _spawners; }

    void LateUpdate() override;
};

}  // namespace Quarnel::Salvex::Framework
