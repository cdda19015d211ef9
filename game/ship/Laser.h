#pragma once
// The game's bullet, for the player's guns and the enemies' alike: flies straight along
// its own up (player) or down (enemy) axis and damages what it touches.

#include "engine/core/GameObject.h"

class Laser : public engine::Behaviour {
    SL_COMPONENT(Laser, engine::Behaviour)
public:
    float laserSpeed = 10;
    bool isEnemy = false;
    float laserPower = 1;

    // Enemy bullets live until they are this far outside the borders.
    static constexpr float kEnemyMargin = 2.f;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
