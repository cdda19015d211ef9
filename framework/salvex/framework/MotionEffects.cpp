/*
 * Writes the object's transform directly in each fixed step; the mode picks which of the two
 * settings groups is read.
 */
#include "framework/salvex/framework/MotionEffects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::MotionEffects) {
    using C = Quarnel::Salvex::Framework::MotionEffects;
    t.Field("mode", &C::mode)
        .Field("linearSettings", &C::linearSettings)
        .Field("rotateSettings", &C::rotateSettings);
}

namespace Quarnel::Salvex::Framework {

void MotionEffects::Awake() {
    if (mode == Mode::Rotate && rotateSettings.startRandom)
        transform()->Rotate({0, 0, static_cast<float>(Random::Range(0, 359))});
}

void MotionEffects::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (mode == Mode::Rotate) {
        transform()->Rotate(rotateSettings.rotation * dt);
        return;
    }
    LinearSettings& l = linearSettings;
    transform()->SetPosition(transform()->position() + l.velocity * dt);
    // Dividing rather than subtracting means positive friction never reverses the motion: friction
    // 2 with a 0.02 s step multiplies by 1 / 1.04, about 0.96. The result is stored back, so the
    // slowing adds up.
    if (l.friction != 0) l.velocity *= 1 / (1 + dt * l.friction);
}

}  // namespace Quarnel::Salvex::Framework
