#pragma once
// PickupAmmo: the ship's receiver of ammunition items. It refills its guns (a gun's
// ammunition is its timer's counter, -1 unlimited) by a step up to `max`, or straight to
// `max`, and says so as a percentage of `max`. When all its guns run dry in the same
// frame it says "Gun Deactivated" at the ship.

#include "framework/salvex/framework/BulletSpawner.h"
#include "framework/salvex/framework/CollisionBase2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quarnel::Salvex::Framework {

class PickupAmmo : public CollisionBase2D {
    SL_COMPONENT(PickupAmmo, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    class MessengerSettings {
    public:
        std::string activatedId = "Activated";
        std::string deactivatedId = "Deactivated";
        std::string reloadedId = "Reloaded";
    };

    std::string id;
    // The guns to refill; left empty, filled at creation with the BulletSpawners of id
    // `spawnerId` on the ship and its active descendants, in hierarchy order.
    std::vector<engine::Ref<BulletSpawner>> spawners;
    std::string spawnerId;
    Mode mode = Mode::increase;
    int32_t increase = 250;
    // Shot limit per gun.
    int32_t max = 1000;
    std::string activatedText = "Gun Activated At %";
    std::string deactivatedText = "Gun Deactivated";
    std::string reloadedText = "Gun At %";
    MessengerSettings messengerSettings;

    void Awake() override;
    void Update() override;
    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupAmmo::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupAmmo::MessengerSettings) {
    using C = Quarnel::Salvex::Framework::PickupAmmo::MessengerSettings;
    t.Field("activatedId", &C::activatedId).Field("deactivatedId", &C::deactivatedId);
    t.Field("reloadedId", &C::reloadedId);
}
