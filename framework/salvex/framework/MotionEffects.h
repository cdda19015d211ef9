#pragma once
// MotionEffects: moves its object at a constant velocity slowed by friction (Linear), or
// spins it (Rotate), in every fixed physics step.

#include "engine/core/GameObject.h"

namespace Quarnel::Salvex::Framework {

class MotionEffects : public engine::Behaviour {
    SL_COMPONENT(MotionEffects, engine::Behaviour)
public:
    enum class Mode { Linear = 0, Rotate = 1 };

    class LinearSettings {
    public:
        // World units per second.
        engine::Vector3 velocity{1, 0, 0};
        // Velocity lost per second, as 1 / (1 + dt × friction) per step; 0 for none.
        float friction = 0;
    };
    class RotateSettings {
    public:
        // Degrees per second about the object's own axes.
        engine::Vector3 rotation{0, 0, 100};
        // Start turned by a random whole number of degrees.
        bool startRandom = false;
    };

    Mode mode = Mode::Linear;
    LinearSettings linearSettings;
    RotateSettings rotateSettings;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::MotionEffects::Mode, {"Linear", 0}, {"Rotate", 1})

SL_STRUCT(Quarnel::Salvex::Framework::MotionEffects::LinearSettings) {
    using C = Quarnel::Salvex::Framework::MotionEffects::LinearSettings;
    t.Field("velocity", &C::velocity).Field("friction", &C::friction);
}
SL_STRUCT(Quarnel::Salvex::Framework::MotionEffects::RotateSettings) {
    using C = Quarnel::Salvex::Framework::MotionEffects::RotateSettings;
    t.Field("rotation", &C::rotation).Field("startRandom", &C::startRandom);
}
