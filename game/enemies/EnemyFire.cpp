/*
 * Decides when an enemy shoots and creates the shot. Update lets an attempt through when the enemy
 * is in view, the wait is over and the player is alive; ActivateShooting then rolls the chance,
 * and FireLaser picks the angle by fireType and copies the laser template at the gun.
 */
#include "enemies/EnemyFire.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "ship/Laser.h"
#include "ship/Player.h"

#include <cmath>

using namespace engine;

SL_REFLECT(EnemyFire) {
    t.Field("enemyLaser", &EnemyFire::enemyLaser)
        .Field("middleGun", &EnemyFire::middleGun)
        .Field("fireType", &EnemyFire::fireType)
        .Field("fireRate", &EnemyFire::fireRate)
        .Field("shotChance", &EnemyFire::shotChance);
    t.Method("FireLaser", &EnemyFire::FireLaser);
}

int EnemyFire::MapShotChance(int v) {
    return v > 24 ? 10 : v >= 15 ? 5 : 3;
}

float EnemyFire::AimAngle(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    const float len = glm::length(d);
    d = len > 1e-5f ? d / len : Vector3(0);
    // atan2 measures from the right, while shots fly along their down axis, hence the 90. A target
    // straight below gives -90 + 90 = 0, and one to the right gives 90.
    return std::atan2(d.y, d.x) * kRad2Deg + 90.f;
}

void EnemyFire::Start() {
    mainCamera_ = Ref<Camera>(Camera::main());
    // Replaces the designer value with a percentage, so this must run once: 20 becomes 5, and
    // mapping that again would give 3.
    shotChance = MapShotChance(shotChance);
}

Vector3 EnemyFire::GunPosition() const {
    return middleGun ? middleGun->transform()->position() : transform()->position();
}

bool EnemyFire::IsEnemyInView() const {
    Camera* cam = mainCamera_.get();
    // Without a main camera the enemy counts as out of view and does not fire.
    if (!cam) return false;
    const Vector3 v = cam->WorldToViewportPoint(transform()->position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void EnemyFire::Update() {
    if (!IsEnemyInView()) return;
    if (Time::time() > nextFire_ && Player::instance && Player::instance->isPlayerAlive) {
        ActivateShooting();
        // The wait restarts even when the roll fails, so fireRate counts attempts per second, not
        // shots: a rate of 2 allows one attempt every 0.5 seconds.
        nextFire_ = Time::time() + 1.f / fireRate;
    }
}

void EnemyFire::ActivateShooting() {
    if (Random::value() < static_cast<float>(shotChance) / 100.f) FireLaser();
}

void EnemyFire::FireLaser() {
    if (!enemyLaser) return;
    const Vector3 gun = GunPosition();
    switch (fireType) {
        case 3: {
            // Without a player the target is 1 unit below the gun, which gives angle 0, straight
            // down.
            const Vector3 target =
                Player::instance ? Player::instance->transform()->position() : gun - Vector3(0, 1, 0);
            createLazerShot(enemyLaser, gun, {0, 0, AimAngle(gun, target)});
            break;
        }
        case 2:
            if (auto* l = enemyLaser->GetComponent<Laser>()) l->laserPower = 1;
            // Whole degrees from -14 to 14, since the integer Range leaves out its upper end.
            createLazerShot(enemyLaser, gun, {0, 0, static_cast<float>(Random::Range(-14, 15))});
            break;
        case 1:
            if (auto* l = enemyLaser->GetComponent<Laser>()) l->laserPower = 1;
            createLazerShot(enemyLaser, gun, {0, 0, 0});
            break;
        default:
            break;
    }
}

void EnemyFire::createLazerShot(const Ref<GameObject>& laser, const Vector3& pos, const Vector3& rotation) {
    Instantiate(laser.get(), Vector3(pos.x, pos.y, 0), QuaternionFromEuler(rotation));
}
