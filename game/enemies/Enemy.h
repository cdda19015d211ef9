#pragma once
// Anything the player shoots that has health: fighters, gunships and bosses. Scores,
// explodes, optionally drifts down, and is visible and collidable only inside the band
// -4.5 < x < 4.5.

#include "engine/core/GameObject.h"

class Enemy : public engine::Behaviour {
    SL_COMPONENT(Enemy, engine::Behaviour)
public:
    float enemyHealth = 10;
    engine::Ref<engine::GameObject> hitParticle, destroyParticle;
    bool autoDownMove = false;
    bool isBoss = false;

    static constexpr float kDownSpeed = 2.5f;
    static constexpr float kBelowBorders = 4.f;
    static constexpr float kBandHalfWidth = 4.5f;

    void Update() override;
    void DemageEnemy(float demagePower);

    // Whether x lies inside the visibility band (both ends excluded).
    static bool InBand(float x) { return x > -kBandHalfWidth && x < kBandHalfWidth; }

private:
    void SetVisible(bool visible);
};
