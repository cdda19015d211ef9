/*
 * Moves a bullet along its own axis each frame, drops it once it leaves the playfield, and turns
 * its first accepted contact into damage. The isEnemy flag decides the direction, the exit test
 * and whether the Enemy or the Player tag counts as a target; rocks are hit by both sides'
 * bullets.
 */
#include "ship/Laser.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

using namespace engine;

SL_REFLECT(Laser) {
    t.Field("laserSpeed", &Laser::laserSpeed)
        .Field("isEnemy", &Laser::isEnemy)
        .Field("laserPower", &Laser::laserPower);
}

void Laser::Update() {
    Transform* t = transform();
    const Vector3 axis = isEnemy ? -t->up() : t->up();
    t->SetPosition(t->position() + axis * (laserSpeed * Time::deltaTime()));
    // The borders come from the controller; without one the bullet keeps flying and is not removed
    // here.
    if (!PlayerController::instance) return;
    const ScreenBorders& b = PlayerController::instance->borders;
    const Vector3 p = t->position();
    // A player's bullet is tested against the top edge only. With maxY = 4 it goes once past 4,
    // while an enemy's bullet lasts until past 6.
    const bool gone = isEnemy ? (p.y < b.minY - kEnemyMargin || p.y > b.maxY + kEnemyMargin ||
                                 p.x < b.minX - kEnemyMargin || p.x > b.maxX + kEnemyMargin)
                              : p.y > b.maxY;
    if (gone) Destroy(gameObject());
}

void Laser::OnTriggerEnter2D(Collider2D& other) {
    if (destroyRequested() || gameObject()->destroyRequested()) return;  // one hit per bullet
    GameObject* go = other.gameObject();
    if (go->CompareTag("Enemy") && !isEnemy) {
        if (auto* e = go->GetComponent<Enemy>()) e->DemageEnemy(laserPower);
        Destroy(gameObject());
    } else if (go->CompareTag("Player") && isEnemy) {
        Log::Info("collide with player");
        if (auto* p = go->GetComponent<Player>()) p->demageHealth(laserPower);
        Destroy(gameObject());
    } else if (go->CompareTag("Astroid")) {
        if (auto* a = go->GetComponent<Astroid>()) a->DemageHealth(laserPower);
        Destroy(gameObject());
    }
}
