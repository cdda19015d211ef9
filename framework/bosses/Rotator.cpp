/*
 * Turns the object a little each frame around an axis in its own local space, by an amount scaled
 * to the frame's length, and may flip that axis on enabling.
 */
#include "framework/bosses/Rotator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Corvane::Rotator) {
    using C = Corvane::Rotator;
    t.Field("turnSpeed", &C::turnSpeed).Field("axis", &C::axis).Field("randomAxis", &C::randomAxis);
    t.Method("SetSpeedOption", &C::SetSpeedOption);
}

namespace Corvane {

void Rotator::SetSpeedOption(float rate) {
    turnSpeed *= rate;
}

void Rotator::OnEnable() {
    if (randomAxis && Random::Range(0, 100) < 50) axis = -axis;
}

void Rotator::Update() {
    const float length = glm::length(axis);
    // A zero axis names no turn.
    if (length <= 0) return;
    // At 0.5 turns per second, a frame of 0.02 s adds 0.5 * 360 * 0.02 = 3.6 degrees.
    const float degrees = turnSpeed * 360 * Time::deltaTime();
    Transform& t = *transform();
    // angleAxis needs a unit axis, hence the division by its length.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(degrees * kDeg2Rad, axis / length));
}

void Rotator::Validate(DataChecker& check) const {
    if (axis == Vector3(0, 0, 0)) check.Warning("axis is (0, 0, 0): the object does not turn");
}

}  // namespace Corvane
