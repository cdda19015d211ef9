#pragma once
// An enemy's gun: straight, spread or aimed shots, fired on a share of its attempts
// while the enemy is on screen and the ship is alive.

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

class EnemyFire : public engine::Behaviour {
    SL_COMPONENT(EnemyFire, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> enemyLaser;
    engine::Ref<engine::GameObject> middleGun;
    int fireType = 1;
    float fireRate = 1;
    int shotChance = 10;

    void Start() override;
    void Update() override;

    bool IsEnemyInView() const;
    void ActivateShooting();
    void FireLaser();
    void createLazerShot(const engine::Ref<engine::GameObject>& laser, const engine::Vector3& pos,
                         const engine::Vector3& rotation);

    // Designer shot chance → percent of attempts that fire: >24 → 10, 15..24 → 5, <15 → 3.
    static int MapShotChance(int designerValue);
    // The angle (degrees) of an aimed shot from `from` to `to`, flying along its down axis.
    static float AimAngle(const engine::Vector3& from, const engine::Vector3& to);

private:
    engine::Vector3 GunPosition() const;
    float nextFire_ = 0;
    engine::Ref<engine::Camera> mainCamera_;
};
