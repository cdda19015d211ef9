#pragma once
// PickupHealth: the ship's receiver of repair items. It raises the ship's structural
// integrity by a step (capped at `max` when `max` is above 0) or straight to `max`.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/ScoreBaseRef.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupHealth : public CollisionBase2D {
    SL_COMPONENT(PickupHealth, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    class MessengerSettings {
    public:
        std::string genericId = "Generic";
    };

    std::string id;
    Mode mode = Mode::increase;
    int32_t increase = 25;
    // Integrity limit; 0 or below is no limit in increase mode.
    int32_t max = 100;
    std::string text = "Integrity At %";
    MessengerSettings messengerSettings;
    // The integrity raised: the ship's own when not set (looked up at creation).
    ScoreBaseRef _scoreBase;

    void Awake() override;
    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupHealth::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupHealth::MessengerSettings) {
    t.Field("genericId", &Quarnel::Salvex::Framework::PickupHealth::MessengerSettings::genericId);
}
