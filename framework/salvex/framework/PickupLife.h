#pragma once
// PickupLife: the ship's receiver of extra lives: one more life for its player.

#include "framework/salvex/framework/CollisionBase2D.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupLife : public CollisionBase2D {
    SL_COMPONENT(PickupLife, CollisionBase2D)
public:
    class MessengerSettings {
    public:
        std::string genericId = "Generic";
    };

    std::string id;
    // The player whose lives go up; without player data (negative) the item is left.
    int32_t playerIndex = 0;
    std::string text = "One Up";
    MessengerSettings messengerSettings;

    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_STRUCT(Quarnel::Salvex::Framework::PickupLife::MessengerSettings) {
    t.Field("genericId", &Quarnel::Salvex::Framework::PickupLife::MessengerSettings::genericId);
}
