#pragma once
// A falling pick-up: more fire power, one more health point, a shield, or another ship.

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class Sprite;
}

class PowerUps : public engine::Behaviour {
    SL_COMPONENT(PowerUps, engine::Behaviour)
public:
    static constexpr int kFirePower = 1, kHealth = 2, kShield = 3, kShipChanger = 4;

    int powerUpType = kFirePower;
    int movingSpeed = 2;
    std::vector<engine::Asset<engine::Sprite>> JetSprites;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int randomPlane() const { return randomPlane_; }
    void Validate(engine::DataChecker& check) const override;

private:
    int randomPlane_ = 0;
    bool taken_ = false;
};
