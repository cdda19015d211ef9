#pragma once
// The settings of one ship model (on every ship template); no behaviour of its own.

#include "engine/core/GameObject.h"

class FighterJet : public engine::Behaviour {
    SL_COMPONENT(FighterJet, engine::Behaviour)
public:
    int ID = 0;
    int maxPowerUpLimit = 4;
    int price = 0;
    float speed = 5;
    float fireRate = 4;
    bool canFireBullet = true;
    bool canFireLaser = false;
    engine::Ref<engine::GameObject> Bullet;
    engine::Ref<engine::GameObject> Laser;

    void Validate(engine::DataChecker& check) const override;
};
