#pragma once
// A turn at a limited rate: homing missiles and swiped ships swing towards their heading by
// at most so many degrees a frame.

#include "engine/core/Transform.h"

namespace Quarnel::Salvex::Framework {

// Turns `t` towards the world rotation `wanted` by at most `maxDegrees` (along the shorter
// way); reaches it when it is that close.
void TurnTowards(engine::Transform& t, const engine::Quaternion& wanted, float maxDegrees);

}  // namespace Quarnel::Salvex::Framework
