#pragma once
// A falling rock that can be shot for score.

#include "engine/core/GameObject.h"

class Astroid : public engine::Behaviour {
    SL_COMPONENT(Astroid, engine::Behaviour)
public:
    float speed = 2;
    float health = 3;
    engine::Ref<engine::GameObject> hitParticle, destroyParticle;

    void Update() override;
    void DemageHealth(float laserPower);
};
