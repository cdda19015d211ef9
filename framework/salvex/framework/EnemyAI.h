#pragma once
// EnemyAI: steers its own object every frame, by moving its transform (no physics), in
// one of four ways: a cruiser drifts and every so often kicks itself towards the target;
// a homing missile flies along its nose (+x) and turns towards the target at a limited
// rate, after an optional straight intro; a magnet is pulled towards the target when
// near it; a tailer moves straight at the target at a constant speed. The target is a
// random player unless the designer sets one.

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class EnemyAI : public engine::Behaviour {
    SL_COMPONENT(EnemyAI, engine::Behaviour)
public:
    enum class Mode { Cruiser = 0, HomingMissile = 1, Magnet = 2, Tailer = 3 };

    class CruiserSettings {
    public:
        int32_t minSpeed = 2;
        // Kicks are drawn below this.
        int32_t maxSpeed = 4;
        float minReflex = 1;
        float maxReflex = 3;
        // Seconds to the next kick.
        float timer = 0;
        engine::Vector3 _speed{0, 0, 0};
    };
    class HomingMissileSettings {
    public:
        // Seconds of straight intro; counts down to 0.
        float intro = 0;
        float introSpeed = 8;
        float speed = 8;
        // Degrees per second.
        float rotationSpeed = 250;
        // Deceleration during the intro; computed when created if there is an intro.
        float friction = 0;
        engine::Vector3 _direction{0, 0, 0};
    };
    class MagnetSettings {
    public:
        // Multiplies every magnet's motion: -1 turns all attraction into repulsion.
        static inline int32_t globalPolarity = 1;

        float range = 3;
        int32_t polarity = 1;
        float speed = 5;
        // Limit of each velocity component.
        float maxSpeed = 75;
        // Per second; 0 for none.
        float friction = 1;
        engine::Vector3 _speed{0, 0, 0};
    };
    class TailerSettings {
    public:
        float speed = 1;
        engine::Vector3 _speed{0, 0, 0};
    };

    Mode mode = Mode::HomingMissile;
    CruiserSettings cruiserSettings;
    HomingMissileSettings homingMissileSettings;
    MagnetSettings magnetSettings;
    TailerSettings tailerSettings;
    engine::Ref<engine::GameObject> target;

    void Awake() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;

private:
    void Cruiser(engine::Transform& t, float dt);
    void HomingMissile(engine::Transform& t, float dt);
    void Magnet(engine::Transform& t, float dt);
    void Tailer(engine::Transform& t, float dt);
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::EnemyAI::Mode, {"Cruiser", 0}, {"HomingMissile", 1}, {"Magnet", 2},
        {"Tailer", 3})

SL_STRUCT(Quarnel::Salvex::Framework::EnemyAI::CruiserSettings) {
    using C = Quarnel::Salvex::Framework::EnemyAI::CruiserSettings;
    t.Field("minSpeed", &C::minSpeed).Field("maxSpeed", &C::maxSpeed).Field("minReflex", &C::minReflex);
    t.Field("maxReflex", &C::maxReflex).Field("timer", &C::timer).Field("_speed", &C::_speed);
}
SL_STRUCT(Quarnel::Salvex::Framework::EnemyAI::HomingMissileSettings) {
    using C = Quarnel::Salvex::Framework::EnemyAI::HomingMissileSettings;
    t.Field("intro", &C::intro).Field("introSpeed", &C::introSpeed).Field("speed", &C::speed);
    t.Field("rotationSpeed", &C::rotationSpeed)
        .Field("friction", &C::friction)
        .Field("_direction", &C::_direction);
}
SL_STRUCT(Quarnel::Salvex::Framework::EnemyAI::MagnetSettings) {
    using C = Quarnel::Salvex::Framework::EnemyAI::MagnetSettings;
    t.Field("range", &C::range).Field("polarity", &C::polarity).Field("speed", &C::speed);
    t.Field("maxSpeed", &C::maxSpeed).Field("friction", &C::friction).Field("_speed", &C::_speed);
}
SL_STRUCT(Quarnel::Salvex::Framework::EnemyAI::TailerSettings) {
    using C = Quarnel::Salvex::Framework::EnemyAI::TailerSettings;
    t.Field("speed", &C::speed).Field("_speed", &C::_speed);
}
