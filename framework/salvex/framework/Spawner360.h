#pragma once
// Spawner360: a ring of `count` bullets evenly spread over the full circle. The angles
// are world angles: bullet 0 always flies along +x, whatever the gun's rotation.

#include "framework/salvex/framework/BulletSpawnerBase.h"

namespace Quarnel::Salvex::Framework {

class Spawner360 : public BulletSpawnerBase {
    SL_COMPONENT(Spawner360, BulletSpawnerBase)
public:
    engine::Ref<engine::GameObject> prefab;
    int32_t count = 10;
    float speed = 8;
    // Offset of the ring's centre along the gun's axes.
    engine::Vector3 position{0, 0, 0};
    // Destroy the gun's object once its ammunition is used up.
    bool autoDestroy = false;

    void Awake() override;
    // Fires the ring; returns none.
    engine::GameObject* OnSpawn() override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Quarnel::Salvex::Framework
