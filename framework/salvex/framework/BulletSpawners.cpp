#include "framework/salvex/framework/BulletSpawners.h"

#include "framework/salvex/framework/BulletBase.h"
#include "framework/salvex/framework/SceneTemplate.h"

#include "engine/scene/Instantiate.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::BulletSpawners) {
    using C = Quarnel::Salvex::Framework::BulletSpawners;
    t.Field("group", &C::group).Field("prefab", &C::prefab).Field("bulletSpeed", &C::bulletSpeed);
    t.Field("audioProperties", &C::audioProperties).Field("spawnPoints", &C::spawnPoints);
    t.Field("rotation", &C::rotation);
}

namespace Quarnel::Salvex::Framework {

void BulletSpawners::Awake() {
    BulletSpawnerBase::Awake();
    DeactivateSceneTemplate(prefab.get());
    for (const SpawnPoints& point : spawnPoints)
        DeactivateSceneTemplate(point.alternativeSettings.prefab.get());
}

void BulletSpawners::Fire(const SpawnPoints& point) {
    const AlternativeSettings& alt = point.alternativeSettings;
    GameObject* original = alt.prefab ? alt.prefab.get() : prefab.get();
    const float speed = alt.bulletSpeed > 0 ? alt.bulletSpeed : bulletSpeed;
    GameObject* clone = original ? Instantiate(original, transform()) : nullptr;
    if (!clone) return;
    Transform* t = clone->transform();
    t->SetPosition(transform()->position());
    t->SetRotation(transform()->rotation());
    t->Rotate(rotation);
    t->Translate(point.position);
    t->Rotate(point.rotation);
    if (auto* b = clone->GetComponent<BulletBase>()) b->velocity = t->rotation() * Vector3(speed, 0, 0);
    t->SetParent(nullptr);
    clone->SetActive(true);
    alt.audioProperties.Play();
}

GameObject* BulletSpawners::OnSpawn() {
    for (const SpawnPoints& point : spawnPoints)
        if (point.group == group) Fire(point);
    audioProperties.Play();
    return nullptr;
}

}  // namespace Quarnel::Salvex::Framework
