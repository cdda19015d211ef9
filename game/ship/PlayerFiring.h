#pragma once
// The ship's guns: builds the selected ship model, fires its volley pattern at the
// current power level, keeps its beam alive while the ship can fire one, swaps models
// for the ship changer and spends energy boosters.

#include "engine/core/GameObject.h"

class FighterJet;

class PlayerFiring : public engine::Behaviour {
    SL_COMPONENT(PlayerFiring, engine::Behaviour)
public:
    static PlayerFiring* instance;

    std::vector<engine::Ref<engine::GameObject>> figterPlanes;
    engine::Ref<engine::GameObject> leftGun, middleGun, rightGun;
    engine::Ref<engine::GameObject> currentJet;
    int fireType = 0;
    int maxPowerUpLimit = 1;
    bool canFireBullet = false;
    bool canFireLaser = false;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> laserObj;
    int firePower = 1;
    engine::Ref<engine::GameObject> laserInstance;

    static constexpr int kBoosterPower = 6;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void InstantiateFighterJet(int index);
    void SetProperties();
    void Firebullet();
    void createLazerShot(const engine::Ref<engine::GameObject>& shot, const engine::Vector3& pos,
                         const engine::Vector3& rotation);
    void InstantiateLaser();
    void DestroyLaser();
    void firePowerUp();
    int changeWeaponType() const;
    void SwitchPlane(int planeNO);
    void MaxPower();

    float dynamicFireAngle() const { return dynamicFireAngle_; }
    float fireRate() const { return fireRate_; }
    void DumpState(engine::Json& out) const override;
    void Validate(engine::DataChecker& check) const override;

private:
    engine::Vector3 GunPosition(int gun, float dx) const;
    engine::Ref<FighterJet> fighterJetProperties_;
    float fireRate_ = 1;
    float nextFire_ = 0;
    float dynamicFireAngle_ = 0;
    bool laserInstantiated_ = false;
    bool laserDestroid_ = false;
};
