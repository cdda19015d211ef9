#pragma once
// PickupLaser: the ship's receiver of laser charges. It refills a LaserSpawner's
// ammunition (its timer's counter) by a step up to `max`, or straight to `max`, and says
// "Laser Deactivated" at the ship when the laser runs dry.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/LaserSpawner.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupLaser : public CollisionBase2D {
    SL_COMPONENT(PickupLaser, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    class MessengerSettings {
    public:
        std::string activatedId = "Activated";
        std::string deactivatedId = "Deactivated";
        std::string reloadedId = "Reloaded";
    };

    std::string id;
    // The laser to refill; when none, the first LaserSpawner of id `spawnerId` on the ship
    // or its active descendants, found at creation.
    engine::Ref<LaserSpawner> spawner;
    std::string spawnerId;
    Mode mode = Mode::increase;
    int32_t increase = 50;
    int32_t max = 200;
    std::string activatedText = "Laser Activated At %";
    std::string deactivatedText = "Laser Deactivated";
    std::string reloadedText = "Laser At %";
    MessengerSettings messengerSettings;

    void Awake() override;
    void Update() override;
    // Without a laser the item is left where it is.
    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupLaser::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupLaser::MessengerSettings) {
    using C = Quarnel::Salvex::Framework::PickupLaser::MessengerSettings;
    t.Field("activatedId", &C::activatedId).Field("deactivatedId", &C::deactivatedId);
    t.Field("reloadedId", &C::reloadedId);
}
