/*
 * Plays out one hit in order: effect and hit score first, then, for health below 0, the explosion,
 * kill score, sound and destruction. The caller must have lowered the health already, as it is
 * only read here.
 */
#include "enemies/HitScoring.h"

#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "session/SceneSwitches.h"
#include "session/UiManager.h"

using namespace engine;

bool ScoreHit(GameObject* target, float health, const Ref<GameObject>& hitParticle,
              const Ref<GameObject>& destroyParticle) {
    const Vector3 at = target->transform()->position();
    UiManager* ui = UiManager::Instance;
    if (hitParticle) Instantiate(hitParticle.get(), at, IdentityQuaternion());
    if (ui) ui->UpdateScore(kHitScore);
    if (health >= 0) return false;
    if (destroyParticle) Instantiate(destroyParticle.get(), at, IdentityQuaternion());
    // Comes on top of the hit's own score, so a killing hit brings 10 + 20 = 30.
    if (ui) ui->UpdateScore(kKillScore);
    PlaySound("enemyDestroye");
    Destroy(target);
    return true;
}
