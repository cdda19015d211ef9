#pragma once
// The part that the shield and wrecking-ball receivers share: an item either makes the
// object they keep (a copy of `prefab` under the ship, with its own structural
// integrity) or, when that object exists, raises its integrity.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/ScoreBaseRef.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>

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

// The messages of a receiver: its messenger entries and texts for a new and a raised object.
struct Messages {
    const std::string& activatedId;
    const std::string& reloadedId;
    const std::string& activatedText;
    const std::string& reloadedText;
};

// One contact of a receiver: when `other` is an item of `id`, applies it, shows the
// activated or reloaded message with the integrity as a percentage of `rules.max`, and
// uses the item up (unless Apply leaves it).
void Take(CollisionBase2D& other, const std::string& id, const Rules& rules, const Messages& messages,
          engine::Transform* ship, engine::Ref<engine::GameObject>& held, ScoreBaseRef& scoreBase);

}  // namespace Quarnel::Salvex::Framework::HeldPickup
