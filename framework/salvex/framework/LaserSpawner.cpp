/*
 * Passes a gun's settings to Laser::Fire and leaves the whole decision there, including whether
 * the timer has a shot due. No target or beam is remembered here.
 */
#include "framework/salvex/framework/LaserSpawner.h"

#include "framework/salvex/framework/Laser.h"
#include "framework/salvex/framework/SceneTemplate.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::LaserSpawner) {
    using C = Quarnel::Salvex::Framework::LaserSpawner;
    t.Field("prefab", &C::prefab).Field("playerIndex", &C::playerIndex).Field("size", &C::size);
    t.Field("orderInLayer", &C::orderInLayer).Field("range", &C::range).Field("damage", &C::damage);
    t.Field("ttl", &C::ttl).Field("index", &C::index).Field("audioProperties", &C::audioProperties);
}

namespace Quarnel::Salvex::Framework {

void LaserSpawner::Awake() {
    BulletSpawnerBase::Awake();
    // The template may be inactive, because the member Laser::Fire switches each copy on itself.
    DeactivateSceneTemplate(prefab.get());
}

void LaserSpawner::UpdateSpawner() {
    Laser::Fire(prefab.get(), playerIndex, orderInLayer, timer, gameObject(), range, ttl, size, damage,
                &audioProperties, index);
}

void LaserSpawner::Validate(DataChecker& check) const {
    // Only a warning, since Laser::Fire returns early on an empty prefab. A prefab without a Laser
    // is an error: each due shot would make a copy and destroy it at once.
    if (!prefab) {
        check.Warning("prefab is not set: the laser never fires");
        return;
    }
    if (!prefab->GetComponent<Laser>()) check.Error("prefab has no Laser component");
}

}  // namespace Quarnel::Salvex::Framework
