#pragma once
// LaserSpawner: a gun that, on its timer, fires a Laser at a LaserTarget of its channel.
// The timer is both the shot interval and the laser's ammunition, and it runs only while
// there is a target: a laser that waited without one fires as soon as one is eligible.

#include "framework/salvex/framework/BulletSpawnerBase.h"
#include "framework/tindral/framework/AudioProperties.h"

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class LaserSpawner : public BulletSpawnerBase {
    SL_COMPONENT(LaserSpawner, BulletSpawnerBase)
public:
    // The laser object; it carries a Laser.
    engine::Ref<engine::GameObject> prefab;
    // The player credited for kills; negative for none.
    int32_t playerIndex = -1;
    // Beam thickness (its local y scale).
    float size = 1;
    // Sorting order of the beam; the glows get one more.
    int32_t orderInLayer = 100;
    // Targeting range; 0 is unlimited.
    float range = 0;
    // Structural integrity removed when a beam expires.
    int32_t damage = 1000;
    // Life of each beam, seconds.
    float ttl = 0.25f;
    // The laser channel: only LaserTargets of the same index are chosen.
    int32_t index = 0;
    // Sound of each shot; no clip for silence.
    Tindral::Framework::AudioProperties audioProperties;

    void Awake() override;
    void UpdateSpawner() override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Quarnel::Salvex::Framework
