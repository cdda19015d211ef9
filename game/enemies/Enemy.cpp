/*
 * Takes hits and updates position and visibility for one enemy. Update first drifts it down if
 * asked, then shows or hides it by its x position, so enemies waiting outside the band can neither
 * be seen nor hit.
 */
#include "enemies/Enemy.h"

#include "enemies/EnemyFire.h"
#include "enemies/HitScoring.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "session/UiManager.h"
#include "ship/PlayerController.h"

using namespace engine;

SL_REFLECT(Enemy) {
    t.Field("enemyHealth", &Enemy::enemyHealth)
        .Field("hitParticle", &Enemy::hitParticle)
        .Field("destroyParticle", &Enemy::destroyParticle)
        .Field("autoDownMove", &Enemy::autoDownMove)
        .Field("isBoss", &Enemy::isBoss);
    t.Method("DemageEnemy", &Enemy::DemageEnemy);
}

void Enemy::DemageEnemy(float demagePower) {
    if (gameObject()->destroyRequested()) return;  // already destroyed this frame
    enemyHealth -= demagePower;
    UiManager* ui = UiManager::Instance;
    // The boss bar is updated only while its slider is showing, and before ScoreHit, which may
    // destroy the boss.
    if (isBoss && ui && ui->bossHealth && ui->bossHealth->gameObject()->activeInHierarchy())
        ui->BossHealth(enemyHealth);
    ScoreHit(gameObject(), enemyHealth, hitParticle, destroyParticle);
}

// Switches components and children but leaves the enemy's own object active, so Update can keep
// testing the band and show it again. Components the enemy lacks are skipped.
void Enemy::SetVisible(bool visible) {
    if (auto* r = GetComponent<Renderer>()) r->SetEnabled(visible);
    if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(visible);
    if (auto* f = GetComponent<EnemyFire>()) f->SetEnabled(visible);
    for (Transform* child : transform()->children()) child->gameObject()->SetActive(visible);
}

void Enemy::Update() {
    if (autoDownMove) {
        transform()->SetPosition(transform()->position() + Vector3(0, -kDownSpeed * Time::deltaTime(), 0));
        if (PlayerController::instance &&
            transform()->position().y < PlayerController::instance->borders.minY - kBelowBorders) {
            Destroy(gameObject());
            return;
        }
    }
    SetVisible(InBand(transform()->position().x));
}
