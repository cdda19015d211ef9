#pragma once
// PickupShield: the ship's receiver of shield items. The first item makes a shield (a
// copy of `prefab` under the ship, with its own collision state); later ones raise the
// shield's integrity by a step up to `max`, or straight to `max`. A shield destroyed in
// combat is made anew by the next item.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/ScoreBaseRef.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupShield : public CollisionBase2D {
    SL_COMPONENT(PickupShield, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    class MessengerSettings {
    public:
        std::string activatedId = "Activated";
        std::string reloadedId = "Reloaded";
    };

    std::string id;
    // The shield object; it must carry an IScoreBase. A scene object is deactivated at
    // creation, to serve as a template only.
    engine::Ref<engine::GameObject> prefab;
    Mode mode = Mode::increase;
    int32_t increase = 25;
    int32_t max = 100;
    std::string activatedText = "Shield Activated At %";
    std::string reloadedText = "Shield At %";
    MessengerSettings messengerSettings;
    engine::Ref<engine::GameObject> _shield;
    ScoreBaseRef _scoreBase;

    void Awake() override;
    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupShield::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupShield::MessengerSettings) {
    using C = Quarnel::Salvex::Framework::PickupShield::MessengerSettings;
    t.Field("activatedId", &C::activatedId).Field("reloadedId", &C::reloadedId);
}
