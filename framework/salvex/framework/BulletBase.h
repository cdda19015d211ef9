#pragma once
// BulletBase: moves a bullet in a straight line by its velocity, set by the gun that
// fired it. Nothing else: the bullet leaves by its collision state or the off-camera
// rules.

#include "engine/core/GameObject.h"

namespace Quarnel::Salvex::Framework {

class BulletBase : public engine::Behaviour {
    SL_COMPONENT(BulletBase, engine::Behaviour)
public:
    // World units per second.
    engine::Vector3 velocity{0, 0, 0};

    void Update() override;
};

}  // namespace Quarnel::Salvex::Framework
