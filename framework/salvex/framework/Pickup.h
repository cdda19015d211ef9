#pragma once
// Pickup: an item floating in the level. It is a collidable member of a collision group
// with nothing but its kind, `id`; the ship's receivers of the same id use it up.

#include "framework/salvex/framework/CollisionBase2D.h"

#include <string>

namespace Quarnel::Salvex::Framework {

class Pickup : public CollisionBase2D {
    SL_COMPONENT(Pickup, CollisionBase2D)
public:
    // Matched exactly against the receivers' id.
    std::string id;
};

}  // namespace Quarnel::Salvex::Framework
