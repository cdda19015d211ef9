/*
 * Moves an object by one of four steering rules, chosen by `mode`. Awake prepares the missile's
 * intro; Update then makes sure of a target and hands the transform and frame time to the method
 * for the mode. Each method keeps its running state, such as velocity or timer, in its own
 * settings object, so configured values there may change during play.
 */
#include "framework/salvex/framework/EnemyAI.h"

#include "framework/salvex/framework/LimitedTurn.h"
#include "framework/tindral/framework/Math2DHelpers.h"
#include "framework/tindral/framework/PlayersGroup.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::EnemyAI) {
    using C = Quarnel::Salvex::Framework::EnemyAI;
    t.Field("mode", &C::mode).Field("cruiserSettings", &C::cruiserSettings);
    t.Field("homingMissileSettings", &C::homingMissileSettings).Field("magnetSettings", &C::magnetSettings);
    t.Field("tailerSettings", &C::tailerSettings).Field("target", &C::target);
}

namespace Quarnel::Salvex::Framework {

void EnemyAI::Awake() {
    HomingMissileSettings& h = homingMissileSettings;
    if (mode != Mode::HomingMissile || h.intro <= 0) return;
    // The configured speed must be read before the next line overwrites it. From introSpeed 8 to
    // speed 2 over an intro of 3 seconds, friction is 2 per second.
    h.friction = (h.introSpeed - h.speed) / h.intro;
    h.speed = h.introSpeed;
}

void EnemyAI::Update() {
    GameObject* current = target.get();
    // A target is kept until it is gone or inactive. The draw may find nobody, so the modes cope
    // with none: a cruiser picks a random heading, a missile keeps its last direction, a magnet or
    // tailer stays put.
    if (!current || !current->activeInHierarchy()) target = T::PlayersGroup::GetRandom({});
    Transform& t = *transform();
    const float dt = Time::deltaTime();
    switch (mode) {
        case Mode::Cruiser:
            return Cruiser(t, dt);
        case Mode::HomingMissile:
            return HomingMissile(t, dt);
        case Mode::Magnet:
            return Magnet(t, dt);
        case Mode::Tailer:
            return Tailer(t, dt);
    }
}

void EnemyAI::Cruiser(Transform& t, float dt) {
    CruiserSettings& c = cruiserSettings;
    if (c.timer > 0) {
        c.timer -= dt;
    } else {
        c.timer = Random::Range(c.minReflex, c.maxReflex);
        const GameObject* goal = target.get();
        const float angle = goal ? T::Math2DHelpers::GetAngle(goal, gameObject())
                                 : static_cast<float>(Random::Range(0, 359)) * kDeg2Rad;
        // The integer upper bound is excluded: 2 and 4 give a kick of 2 or 3, added to whatever
        // velocity is left.
        const float kick = static_cast<float>(Random::Range(c.minSpeed, c.maxSpeed));
        c._speed += Vector3(std::cos(angle) * kick, std::sin(angle) * kick, 0);
    }
    t.SetPosition(t.position() + c._speed * dt);
    // The decay is per frame, not per second.
    c._speed.x *= 0.99f;
    c._speed.y *= 0.99f;
}

void EnemyAI::HomingMissile(Transform& t, float dt) {
    HomingMissileSettings& h = homingMissileSettings;
    if (h.intro > 0) {
        h.speed -= h.friction * dt;
        h.intro -= dt;
        if (h.intro < 0) h.intro = 0;
    } else {
        if (const GameObject* goal = target.get())
            h._direction = goal->transform()->position() - t.position();
        const Quaternion wanted =
            QuaternionFromEuler({0, 0, std::atan2(h._direction.y, h._direction.x) * kRad2Deg});
        // The turn is capped in degrees per frame: 250 per second at a dt of 0.02 allows 5. The
        // missile still flies along its nose, so it curves towards the target.
        TurnTowards(t, wanted, h.rotationSpeed * dt);
    }
    t.SetPosition(t.position() + t.right() * (h.speed * dt));
}

void EnemyAI::Magnet(Transform& t, float dt) {
    const GameObject* goal = target.get();
    if (!goal) return;
    MagnetSettings& m = magnetSettings;
    const Vector3 here = t.position();
    const Vector3 there = goal->transform()->position();
    const int d = static_cast<int>(std::fabs(there.x - here.x) + std::fabs(there.y - here.y));
    if (d >= 1) {
        // The pull falls in whole steps over the truncated sum of the x and y distances: with
        // range 3 the factor is 3 at d = 1, 1 at 2 and 3, and 0 from 4 on. Below 1 no pull is
        // added, which also avoids dividing by 0.
        const float f = std::floor(m.range / d);
        const float angle = T::Math2DHelpers::GetAngle(goal, gameObject());
        m._speed.x += dt * m.speed * std::cos(angle) * f;
        m._speed.y += dt * m.speed * std::sin(angle) * f;
    }
    m._speed.x = std::clamp(m._speed.x, -m.maxSpeed, m.maxSpeed);
    m._speed.y = std::clamp(m._speed.y, -m.maxSpeed, m.maxSpeed);
    // Polarity acts on the movement, not on the stored velocity, so flipping it reverses the
    // motion at once.
    t.SetPosition(here + m._speed * static_cast<float>(m.polarity * MagnetSettings::globalPolarity) * dt);
    if (m.friction != 0) m._speed *= 1.f / (1.f + dt * m.friction);
}

void EnemyAI::Tailer(Transform& t, float dt) {
    const GameObject* goal = target.get();
    if (!goal) return;
    const Vector3 here = t.position();
    const Vector3 there = goal->transform()->position();
    const Vector3 gap = there - here;
    const float distance = glm::length(gap);
    const float step = tailerSettings.speed * dt;
    // Landing exactly on the target when it is within one step prevents overshooting, and the test
    // for 0 guards the division below.
    if (distance <= step || distance == 0) {
        t.SetPosition(there);
        return;
    }
    t.SetPosition(here + gap / distance * step);
}

void EnemyAI::Validate(DataChecker& check) const {
    const CruiserSettings& c = cruiserSettings;
    if (c.maxSpeed < c.minSpeed)
        check.Warning("cruiserSettings: maxSpeed is below minSpeed; every kick is minSpeed");
    if (c.maxReflex < c.minReflex) check.Warning("cruiserSettings: maxReflex is below minReflex");
    if (magnetSettings.maxSpeed < 0) check.Warning("magnetSettings: maxSpeed is negative");
}

}  // namespace Quarnel::Salvex::Framework
