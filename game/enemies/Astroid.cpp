/*
 * Moves a rock straight down at its own speed and lowers its health when it is hit. The new health
 * goes to ScoreHit, which deals with effects, points and destruction.
 */
#include "enemies/Astroid.h"

#include "enemies/Enemy.h"
#include "enemies/HitScoring.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    // A rock goes once it is 4 units below minY; with no PlayerController there is no border to
    // test and it keeps falling.
    if (PlayerController::instance &&
        transform()->position().y < PlayerController::instance->borders.minY - Enemy::kBelowBorders)
        Destroy(gameObject());
}

void Astroid::DemageHealth(float laserPower) {
    if (gameObject()->destroyRequested()) return;  // already destroyed this frame
    health -= laserPower;
    ScoreHit(gameObject(), health, hitParticle, destroyParticle);
}
