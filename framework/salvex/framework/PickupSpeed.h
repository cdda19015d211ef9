#pragma once
// PickupSpeed: the ship's receiver of speed items. It raises the ship's PlayerControls
// speed by a step (capped at `max` when `max` is above 0) or straight to `max`, and can
// bring the speed back down to a floor, one step per `sustain` seconds without an item.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/PlayerControls.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupSpeed : public CollisionBase2D {
    SL_COMPONENT(PickupSpeed, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    // The automatic slow-down.
    class AdditionalSettings {
    public:
        bool autoDecrease = false;
        // Speed taken off per step.
        float decrease = 0.5f;
        // Seconds between steps.
        float sustain = 180;
        // The speed floor.
        int32_t min = 1;
        // Message of a step.
        std::string text = "Speed at %";
    };

    class MessengerSettings {
    public:
        std::string genericId = "Generic";
    };

    std::string id;
    Mode mode = Mode::increase;
    float increase = 0.5f;
    // Speed limit; 0 or below is no limit in increase mode.
    int32_t max = 3;
    std::string text = "Speed At %";
    AdditionalSettings additionalSettings;
    MessengerSettings messengerSettings;
    // Whose speed changes: the ship's own when not set (looked up at creation).
    engine::Ref<PlayerControls> _playerControls;
    // Seconds since the last speed change.
    float _sustain = 0;

    void Awake() override;
    void Update() override;
    // Without player controls the item is left where it is.
    void OnCollision(CollisionBase2D& collision) override;
    void Validate(engine::DataChecker& check) const override;

private:
    void _UpdateDrecrease(PlayerControls& controls);
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupSpeed::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupSpeed::AdditionalSettings) {
    using C = Quarnel::Salvex::Framework::PickupSpeed::AdditionalSettings;
    t.Field("autoDecrease", &C::autoDecrease).Field("decrease", &C::decrease).Field("sustain", &C::sustain);
    t.Field("min", &C::min).Field("text", &C::text);
}
SL_STRUCT(Quarnel::Salvex::Framework::PickupSpeed::MessengerSettings) {
    t.Field("genericId", &Quarnel::Salvex::Framework::PickupSpeed::MessengerSettings::genericId);
}
