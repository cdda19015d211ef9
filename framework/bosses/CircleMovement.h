#pragma once
// CircleMovement: puts its object on a circle in the x-z plane of its parent, by game
// time, so that on a 2D screen it swings from side to side along x.

#include "engine/core/GameObject.h"

namespace Corvane {

class CircleMovement : public engine::Behaviour {
    SL_COMPONENT(CircleMovement, engine::Behaviour)
public:
    float radius = 0.5f;
    // Radians per second.
    float rate = 10;

    void Update() override;
};

}  // namespace Corvane
