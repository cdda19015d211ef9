#pragma once
// PickupNuke: the ship's receiver of nukes. It destroys every enabled Nukeable at once
// (no outro, no points) and plays the effect tasks `emitter` at the world origin.

#include "framework/salvex/framework/CollisionBase2D.h"

#include <string>

namespace Quarnel::Salvex::Framework {

class PickupNuke : public CollisionBase2D {
    SL_COMPONENT(PickupNuke, CollisionBase2D)
public:
    std::string id;
    // Id of the effect task played.
    std::string emitter = "Nuke";

    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework
