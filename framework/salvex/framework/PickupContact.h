#pragma once
// What every pickup receiver does alike: accept only a Pickup of its own id, fill the
// level into its message as a percentage of the maximum, show the message when the scene
// has a messenger, and use the item up.

#include "framework/salvex/framework/Pickup.h"

#include <string>

namespace Quarnel::Salvex::Framework::PickupContact {

// The item when `other` is a Pickup whose id is `id`; none otherwise.
Pickup* Match(CollisionBase2D& other, const std::string& id);
// `text` with every "%" replaced by `level` / `max` × 100 as a whole number and "%":
// Percent("Gun At %", 1000, 500) is "Gun At 50%".
std::string Percent(const std::string& text, float max, float level);
// Shows `text` under the messenger entry `messengerId` at `position`; nothing without a
// messenger.
void Show(const std::string& messengerId, const std::string& text, const engine::Vector3& position);
// Destroys the item's object.
void Consume(Pickup& item);

}  // namespace Quarnel::Salvex::Framework::PickupContact
