/*
 * Runs a claw through a loop of phases, where each phase method tests for its own end and writes
 * the next _state. The animations share one frame index and one timer, both advanced by Step, so
 * the caller puts frame back to 0 whenever Step reports an end. Punch and PullBack change local x
 * and share _speed, while Sway changes local y.
 */
#include "framework/bosses/ClawBoss.h"

#include "framework/bosses/GameShip.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Wyrmfleet::ClawBoss) {
    using C = Quarnel::Wyrmfleet::ClawBoss;
    t.Field("rotations", &C::rotations).Field("movementRange", &C::movementRange);
    t.Field("movementSpeed", &C::movementSpeed).Field("punchingRange", &C::punchingRange);
    t.Field("punchingPower", &C::punchingPower);
    t.Field("idle", &C::idle).Field("clench", &C::clench).Field("attack", &C::attack).Field("open", &C::open);
    t.Field("frame", &C::frame).Field("bulletSpawner", &C::bulletSpawner);
    t.Field("spriteRenderer", &C::spriteRenderer).Field("_frameTime", &C::_frameTime);
    t.Field("_rotations", &C::_rotations).Field("_speed", &C::_speed).Field("_state", &C::_state);
    t.Field("_y", &C::_y);
}

namespace Quarnel::Wyrmfleet {

void ClawBoss::Awake() {
    if (!bulletSpawner) bulletSpawner = GetComponent<Salvex::Framework::BulletSpawnerBase>();
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    // Idle calls UpdateSpawner by hand only while this flag is false.
    if (Salvex::Framework::BulletSpawnerBase* gun = bulletSpawner.get())
        gun->automatically = false;
    else
        Log::Warning("ClawBoss '{}': there is no bullet spawner; the claw does not fire", name());
    if (!spriteRenderer)
        Log::Warning("ClawBoss '{}': there is no sprite renderer; the claw shows no animation", name());
}

void ClawBoss::Start() {
    const std::optional<ShipBorders> borders = GameShip::Borders();
    if (!borders) {
        Log::Warning("ClawBoss '{}': there is no ship controller; the sway keeps its range of {}", name(),
                     movementRange);
        return;
    }
    // A right border of 8 gives a sway of 6 to either side of local y 0.
    movementRange = borders->maxX - 2;
}

// The tests follow phase order and reread _state, so a finished phase lets the next run in the
// same call with the same dt. Open is the exception: it sets 0 after the idle test, so Idle waits
// for the next update.
void ClawBoss::Update() {
    const float dt = Time::deltaTime();
    if (_state == 0) Idle(dt);
    if (_state == 1) Clench(dt);
    if (_state == 2) Punch(dt);
    if (_state == 3) PullBack(dt);
    if (_state == 4) Open(dt);
    if (_state == 0 || _state == 1 || _state == 4) Sway(dt);
}

// Moves on by at most one sprite per call and drops the time left over: with frameTime 0.05 and dt
// 0.02 the sum reaches 0.06 on the third call, then restarts at 0. With 4 sprites the third
// advance makes frame 3 and returns true.
bool ClawBoss::Step(const Animation& a, float dt) {
    const auto count = static_cast<int32_t>(a.sprites.size());
    // Set only when it changes: the sprite's data path is a string, copied on each set.
    SpriteRenderer* r = spriteRenderer.get();
    // Without a renderer only the drawing is skipped; the timing below still runs, so the phases
    // go on.
    if (r && frame >= 0 && frame < count && r->sprite.get() != a.sprites[frame].get())
        r->sprite = a.sprites[frame];
    _frameTime += dt;
    if (_frameTime < a.frameTime) return false;
    _frameTime = 0;
    frame += 1;
    return frame >= count - 1;
}

void ClawBoss::Idle(float dt) {
    Salvex::Framework::BulletSpawnerBase* gun = bulletSpawner.get();
    if (gun && !gun->automatically) gun->UpdateSpawner();
    if (Step(idle, dt)) {
        frame = 0;
        _rotations += 1;
    }
    if (_rotations < rotations) return;
    _rotations = 0;
    _state = 1;
}

void ClawBoss::Clench(float dt) {
    if (!Step(clench, dt)) return;
    frame = 0;
    _state = 2;
}

void ClawBoss::Punch(float dt) {
    Transform& t = *transform();
    Vector3 p = t.localPosition();
    if (p.x >= static_cast<float>(punchingRange)) {
        _state = 3;
        return;
    }
    _speed += punchingPower * dt;
    p.x += _speed * dt;
    t.SetLocalPosition(p);
    if (Step(attack, dt)) frame = 0;
}

void ClawBoss::PullBack(float dt) {
    Transform& t = *transform();
    Vector3 p = t.localPosition();
    if (p.x <= 0) {
        // The last step can land below 0; the next punch must start from exactly 0.
        p.x = 0;
        t.SetLocalPosition(p);
        frame = 0;
        _state = 4;
        return;
    }
    _speed -= punchingPower * dt;
    // The extra 1 keeps the claw returning even when _speed has dropped to 0.
    p.x -= (_speed + 1) * dt;
    t.SetLocalPosition(p);
    if (Step(attack, dt)) frame = 0;
}

void ClawBoss::Open(float dt) {
    if (!Step(open, dt)) return;
    frame = 0;
    _state = 0;
}

// The phase _y stands still during punch and pull-back, so the sway resumes where it stopped.
void ClawBoss::Sway(float dt) {
    Transform& t = *transform();
    Vector3 p = t.localPosition();
    p.y = std::sin(_y) * movementRange;
    t.SetLocalPosition(p);
    _y += movementSpeed * dt;
}

void ClawBoss::Validate(DataChecker& check) const {
    const std::pair<const char*, const Animation*> animations[] = {
        {"idle", &idle}, {"clench", &clench}, {"attack", &attack}, {"open", &open}};
    for (const auto& [field, a] : animations) {
        if (a->sprites.size() < 2)
            check.Warning(fmt::format("{}: {} sprite(s); an animation shows all but its last sprite", field,
                                      a->sprites.size()));
        if (a->frameTime <= 0)
            check.Warning(fmt::format("{}: frameTime {} moves on every frame", field, a->frameTime));
    }
    if (punchingPower <= 0)
        check.Warning("punchingPower is not positive: the punch never reaches punchingRange");
}

}  // namespace Quarnel::Wyrmfleet
