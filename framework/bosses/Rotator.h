#pragma once
// Rotator: spins its object about an axis of its own at so many turns per second; with
// `randomAxis` each enabling may reverse the spin.

#include "engine/core/GameObject.h"

namespace Corvane {

class Rotator : public engine::Behaviour {
    SL_COMPONENT(Rotator, engine::Behaviour)
public:
    // Turns per second.
    float turnSpeed = 1;
    engine::Vector3 axis{0, 1, 0};
    bool randomAxis = false;

    // Multiplies turnSpeed by `rate` (bound in scenes).
    void SetSpeedOption(float rate);

    void OnEnable() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Corvane
