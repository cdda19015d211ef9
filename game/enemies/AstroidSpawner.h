#pragma once
// The root of an asteroid wave: drops random rocks (or fighters) from above the screen
// for a set time, then reports the wave's end once the field below it is clear.

#include "engine/core/GameObject.h"

#include <vector>

class AstroidSpawner : public engine::Behaviour {
    SL_COMPONENT(AstroidSpawner, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> astroids;
    float waveTimeLength = 10;
    float spwanTimeRate = 1;
    int astroidHealth = 0;
    bool spwanPlanes = false;
    bool canFire = false;
    int shotChance = 10;

    static constexpr float kDropHalfWidth = 3.52f;
    static constexpr float kDropHeight = 5.f;

    void Start() override;
    engine::Routine AstroidSpaw();
    void Validate(engine::DataChecker& check) const override;

private:
    void Drop();
    bool loop_ = true;
};
