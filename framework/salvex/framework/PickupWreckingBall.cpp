/*
 * Makes, strengthens and moves a ball that orbits the ship. OnCollision lends the held reference
 * to HeldPickup::Take, and Update places whatever ball that reference names, doing nothing while
 * it is empty.
 */
#include "framework/salvex/framework/PickupWreckingBall.h"

#include "framework/salvex/framework/HeldPickup.h"
#include "framework/salvex/framework/SceneTemplate.h"

#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupWreckingBall) {
    using C = Quarnel::Salvex::Framework::PickupWreckingBall;
    t.Field("id", &C::id).Field("prefab", &C::prefab).Field("mode", &C::mode).Field("increase", &C::increase);
    t.Field("max", &C::max).Field("distance", &C::distance).Field("speed", &C::speed);
    t.Field("activatedText", &C::activatedText).Field("reloadedText", &C::reloadedText);
    t.Field("messengerSettings", &C::messengerSettings).Field("_wreckingBall", &C::_wreckingBall);
    t.Field("_wreckingBallPosition", &C::_wreckingBallPosition);
}

namespace Quarnel::Salvex::Framework {

void PickupWreckingBall::Awake() {
    CollisionBase2D::Awake();
    DeactivateSceneTemplate(prefab.get());
}

void PickupWreckingBall::OnCollision(CollisionBase2D& collision) {
    const HeldPickup::Rules rules{prefab.get(), mode == Mode::straightToMax, increase, max, false};
    const HeldPickup::Messages messages{messengerSettings.activatedId, messengerSettings.reloadedId,
                                        activatedText, reloadedText};
    HeldPickup::Take(collision, id, rules, messages, transform(), _wreckingBall, _scoreBase);
}

void PickupWreckingBall::Update() {
    GameObject* ball = _wreckingBall.get();
    if (!ball) return;
    const float phi = _wreckingBallPosition;
    // Local coordinates keep the orbit centred on the ship, the ball's parent. With distance 0.75,
    // angle 0 gives (0.75, 0) and a quarter turn gives (0, 0.75), so a positive speed runs
    // counter-clockwise.
    ball->transform()->SetLocalPosition({std::cos(phi) * distance, std::sin(phi) * distance, 0});
    // Advanced only while a ball exists, so a replacement ball starts at the angle where the last
    // one stopped.
    _wreckingBallPosition += speed * Time::deltaTime();
}

}  // namespace Quarnel::Salvex::Framework
