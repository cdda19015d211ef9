#pragma once
// PickupWreckingBall: the ship's receiver of wrecking-ball items. The first item makes a
// ball (a copy of `prefab` under the ship, with its own collision state) that circles the
// ship counter-clockwise at `distance`; later ones raise its integrity by a step up to
// `max`, or straight to `max`. A ball destroyed in combat is made anew by the next item.

#include "framework/salvex/framework/CollisionBase2D.h"
#include "framework/salvex/framework/ScoreBaseRef.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::Framework {

class PickupWreckingBall : public CollisionBase2D {
    SL_COMPONENT(PickupWreckingBall, CollisionBase2D)
public:
    enum class Mode { increase = 0, straightToMax = 1 };

    class MessengerSettings {
    public:
        std::string activatedId = "Activated";
        std::string reloadedId = "Reloaded";
    };

    std::string id;
    // The ball; it must carry an IScoreBase. A scene object is deactivated at creation,
    // to serve as a template only.
    engine::Ref<engine::GameObject> prefab;
    Mode mode = Mode::increase;
    int32_t increase = 25;
    int32_t max = 100;
    // Orbit radius, units.
    float distance = 0.75f;
    // Orbit angular speed, radians per second.
    float speed = 15;
    std::string activatedText = "Wrecking Ball Activated At %";
    std::string reloadedText = "Wrecking Ball At %";
    MessengerSettings messengerSettings;
    engine::Ref<engine::GameObject> _wreckingBall;
    ScoreBaseRef _scoreBase;
    // Orbit angle, radians.
    float _wreckingBallPosition = 0;

    void Awake() override;
    void Update() override;
    void OnCollision(CollisionBase2D& collision) override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::PickupWreckingBall::Mode, {"increase", 0}, {"straightToMax", 1})

SL_STRUCT(Quarnel::Salvex::Framework::PickupWreckingBall::MessengerSettings) {
    using C = Quarnel::Salvex::Framework::PickupWreckingBall::MessengerSettings;
    t.Field("activatedId", &C::activatedId).Field("reloadedId", &C::reloadedId);
}
