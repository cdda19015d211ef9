#pragma once
// The part that the shield and wrecking-ball receivers share: an item either makes the
// object they keep (a copy of `prefab` under the ship, with its own structural
// integrity) or, when that object exists, raises its integrity.

#include "framework/salvex/framework/ScoreBaseRef.h"

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework::HeldPickup {

struct Rules {
    engine::GameObject* prefab = nullptr;
    bool straightToMax = false;
    int32_t increase = 0;
    int32_t max = 0;
    // A shield: straight to a `max` of 0 or below uses the item up without a change.
    bool nonPositiveMaxKeepsIntegrity = false;
};

enum class Result {
    Leave,      // the item stays (the new object has no score base)
    UsedUp,     // the item goes without effect or message
    Activated,  // a new object was made
    Reloaded,   // the kept object's integrity was raised
};

// Applies one item. `held` and `scoreBase` are the receiver's kept object and its
// integrity, updated here.
Result Apply(const Rules& rules, engine::Transform* ship, engine::Ref<engine::GameObject>& held,
             ScoreBaseRef& scoreBase);

}  // namespace Quarnel::Salvex::Framework::HeldPickup
