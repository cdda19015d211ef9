#pragma once
// BulletSpawnerBase: the base of the framework's guns. Its timer is both the shot
// interval and the ammunition (`counter`: -1 unlimited, 0 empty): a shot that comes due
// is counted even when no bullet is made. An automatic gun fires by its timer in the
// after-updates step of every frame.

#include "framework/salvex/framework/Trigger.h"
#include "framework/tindral/framework/Timer.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class BulletSpawnerBase : public engine::Behaviour {
    SL_COMPONENT(BulletSpawnerBase, engine::Behaviour)
public:
    // The name under which the gun is found (GetSpawner, ammunition pickups and bars).
    std::string id;
    // The spawner trigger that fires this gun; with none bound the gun fires by itself
    // when `automatically` is set.
    std::string triggerId;
    // The bound trigger: when none, looked up by triggerId on the gun's object and its
    // active descendants each time the gun is enabled. The gun is in its list while
    // enabled.
    engine::Ref<Trigger> trigger;
    bool automatically = true;
    Tindral::Framework::Timer timer;

    // The first gun with this id on an active object, in order of creation; none if none.
    static BulletSpawnerBase* GetSpawner(const std::string& id);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fires by the timer when automatic and no trigger is bound.
    void LateUpdate() override;
    // Makes one shot now, ignoring the timer; the bullet made, or none.
    virtual engine::GameObject* OnSpawn();
    // Advances the timer and makes a shot when one is due.
    virtual void UpdateSpawner();

    // Guns in order of creation.
    static inline std::vector<engine::Ref<BulletSpawnerBase>> _spawners;
};

}  // namespace Quarnel::Salvex::Framework
