/*
 * Fires a ring of bullets from copies of prefab. Awake switches off a prefab that stands in the
 * scene, so OnSpawn activates each copy itself once its place and velocity are set. Every path of
 * OnSpawn returns null, since the bullets are placed and launched here.
 */
#include "framework/salvex/framework/Spawner360.h"

#include "framework/salvex/framework/BulletBase.h"
#include "framework/salvex/framework/SceneTemplate.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Spawner360) {
    using C = Quarnel::Salvex::Framework::Spawner360;
    t.Field("prefab", &C::prefab).Field("count", &C::count).Field("speed", &C::speed);
    t.Field("position", &C::position).Field("autoDestroy", &C::autoDestroy);
}

namespace Quarnel::Salvex::Framework {

void Spawner360::Awake() {
    BulletSpawnerBase::Awake();
    DeactivateSceneTemplate(prefab.get());
}

GameObject* Spawner360::OnSpawn() {
    if (!prefab) return nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject* clone = Instantiate(prefab.get(), transform());
        if (!clone) continue;
        Transform* t = clone->transform();
        t->SetPosition(transform()->position());
        t->SetRotation(transform()->rotation());
        // Must come before the rotation is replaced below: the offset follows the axes the copy
        // holds now, which are the gun's.
        t->Translate(position);
        // With count 4 the angles are 0, 90, 180 and 270. A count of 0 or less never enters the
        // loop, so nothing is divided by zero.
        const float degrees = 360.f / count * i;
        const float a = degrees * kDeg2Rad;
        const Vector3 velocity{std::cos(a) * speed, std::sin(a) * speed, 0};
        if (auto* b = clone->GetComponent<BulletBase>()) {
            t->SetRotation(QuaternionFromEuler({0, 0, degrees}));
            b->velocity = velocity;
        } else if (auto* rb = clone->GetComponent<Rigidbody2D>()) {
            t->SetRotation(QuaternionFromEuler({0, 0, degrees}));
            rb->SetVelocity({velocity.x, velocity.y});
        }
        // Detached, the bullet neither follows the gun nor goes with it when autoDestroy removes
        // the gun.
        t->SetParent(nullptr);
        clone->SetActive(true);
    }
    if (autoDestroy && timer.counter == 0) Destroy(gameObject());
    return nullptr;
}

void Spawner360::Validate(DataChecker& check) const {
    if (count < 0) check.Warning("count is negative: the ring fires no bullet");
}

}  // namespace Quarnel::Salvex::Framework
