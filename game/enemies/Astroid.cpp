#include "enemies/Astroid.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "enemies/Enemy.h"
#include "session/AudioManager.h"
#include "session/UiManager.h"
#include "ship/PlayerController.h"

using namespace engine;

SL_REFLECT(Astroid) {
    t.Field("speed", &Astroid::speed)
        .Field("health", &Astroid::health)
        .Field("hitParticle", &Astroid::hitParticle)
        .Field("destroyParticle", &Astroid::destroyParticle);
    t.Method("DemageHealth", &Astroid::DemageHealth);
}

void Astroid::Update() {
    transform()->SetPosition(transform()->position() + Vector3(0, -speed * Time::deltaTime(), 0));
    if (PlayerController::instance &&
        transform()->position().y < PlayerController::instance->borders.minY - Enemy::kBelowBorders)
        Destroy(gameObject());
}

void Astroid::DemageHealth(float laserPower) {
    if (gameObject()->destroyRequested()) return;  // already destroyed this frame
    health -= laserPower;
    const Vector3 at = transform()->position();
    UiManager* ui = UiManager::Instance;
    if (hitParticle) Instantiate(hitParticle.get(), at, IdentityQuaternion());
    if (ui) ui->UpdateScore(Enemy::kHitScore);
    if (health >= 0) return;
    if (destroyParticle) Instantiate(destroyParticle.get(), at, IdentityQuaternion());
    if (ui) ui->UpdateScore(Enemy::kKillScore);
    if (AudioManager::instance) AudioManager::instance->Play("enemyDestroye");
    Destroy(gameObject());
}
