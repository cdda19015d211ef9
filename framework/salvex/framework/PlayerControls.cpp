/*
 * Moves a ship by writing its transform; Update hands the frame to the handler that mode selects.
 * Swipe and Rocket keep a velocity between frames: input adds to it, the position follows it, and
 * friction shrinks it last. ZigZag remembers a turn direction instead, while WASD and Mouse carry
 * no motion over. Swipe ships also share one class-wide selection, so the pointer drags a single
 * ship at a time.
 */
#include "framework/salvex/framework/PlayerControls.h"

#include "framework/salvex/framework/LimitedTurn.h"
#include "framework/tindral/framework/CameraHelpers.h"
#include "framework/tindral/framework/Math2DHelpers.h"
#include "framework/tindral/framework/PlayersGroup.h"
#include "framework/tindral/framework/RendererHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

using namespace engine;
namespace T = Quarnel::Tindral::Framework;

SL_REFLECT(Quarnel::Salvex::Framework::PlayerControls) {
    using C = Quarnel::Salvex::Framework::PlayerControls;
    t.Field("speed", &C::speed).Field("mode", &C::mode).Field("swipeSettings", &C::swipeSettings);
    t.Field("zigZagSettings", &C::zigZagSettings).Field("wasdSettings", &C::wasdSettings);
    t.Field("mouseSettings", &C::mouseSettings).Field("rocketSettings", &C::rocketSettings);
}

namespace Quarnel::Salvex::Framework {

namespace {
// The primary pointer's button.
constexpr int kPointer = 0;

Quaternion AboutZ(float degrees) {
    return QuaternionFromEuler({0, 0, degrees});
}
}  // namespace

GameObject* PlayerControls::SwipeSettings::_GetSelected(GameObject* fallBack) {
    if (GameObject* selected = _selected.get()) return selected;
    for (const Ref<T::PlayersGroup>& member : T::PlayersGroup::GetList()) {
        const T::PlayersGroup* m = member.get();
        if (!m || !m->gameObject() || !m->isActiveAndEnabled()) continue;
        // Stored, so later calls return at the first test for as long as that object exists, even
        // if its PlayersGroup is disabled meanwhile.
        _selected = m->gameObject();
        return m->gameObject();
    }
    return fallBack;
}

void PlayerControls::SwipeSettings::_SetSelected(GameObject* gameObject) {
    if (!gameObject || !T::PlayersGroup::IsMember(gameObject)) return;
    _selected = gameObject;
}

void PlayerControls::Awake() {
    if (mode != Mode::Swipe) return;
    // The query may itself store a registered player as the selection. It returns null only when
    // there is none to pick, and just then does this ship try to claim the place.
    if (gameObject()->activeInHierarchy() && !SwipeSettings::_GetSelected(nullptr))
        SwipeSettings::_SetSelected(gameObject());
    // The least possible drift along the ship's facing, so that the first heading taken
    // from the velocity is the ship's own.
    swipeSettings.velocity = transform()->right() * std::numeric_limits<float>::denorm_min();
}

void PlayerControls::Update() {
    Transform& t = *transform();
    const float dt = Time::deltaTime();
    switch (mode) {
        case Mode::Swipe:
            return Swipe(t, dt);
        case Mode::ZigZag:
            return ZigZag(t, dt);
        case Mode::WASD:
            return WASD(t, dt);
        case Mode::Mouse:
            return Mouse(t);
        case Mode::Rocket:
            return Rocket(t, dt);
    }
}

void PlayerControls::Swipe(Transform& t, float dt) {
    SwipeSettings& s = swipeSettings;
    GameObject* self = gameObject();
    const bool held = Input::GetMouseButton(kPointer);
    if (held && SwipeSettings::_GetSelected(self) == self) {
        const Vector3 m = Input::mousePosition();
        // A previous position of about zero means no drag is under way. Starting from the pointer
        // itself makes the first movement 0, so the ship does not jump when touched.
        if (glm::dot(s._previous, s._previous) < 1e-10f) s._previous = m;
        // Pixels moved become a change of velocity: 10 pixels with speeds 5 and 1 and a frame of
        // 0.02 s add 10 * 5 * 1 * 0.02 = 1 unit per second.
        s.velocity += (m - s._previous) * (s.speed * speed * dt);
        s._previous = m;
    } else if (Input::GetMouseButtonDown(kPointer) && SwipeSettings::_GetSelected(self) != self) {
        // Another ship is selected here. A press on this one only takes the selection over;
        // dragging can begin at its next update.
        const Vector3 pointer = T::CameraHelpers::GetMousePosition();
        const Vector2 size = T::RendererHelpers::GetSize(self);
        const Vector3 p = t.position();
        if (T::Math2DHelpers::PointInsideRect(pointer.x, pointer.y, p.x, p.y, size.x / 2, size.y / 2, 0.5f,
                                              0.5f))
            SwipeSettings::_SetSelected(self);
    } else {
        s._previous = {0, 0, 0};
    }
    // The heading is taken before the axis locks below, so a ship with horizontal off still turns
    // towards a sideways drag.
    if (s.rotation)
        TurnTowards(t, AboutZ(std::atan2(s.velocity.y, s.velocity.x) * kRad2Deg), s.rotationSpeed * dt);
    if (!s.horizontal) s.velocity.x = 0;
    if (!s.vertical) s.velocity.y = 0;
    t.SetPosition(t.position() + s.velocity * dt);
    // Runs after the move, and passes the velocity so that the ship does not keep pushing against
    // the edge.
    if (s.boundaries) ApplyBounds(t, &s.velocity);
    // Dividing by 1 + dt * friction slows the ship without reversing it, however long the frame:
    // friction 1 over 0.25 s leaves 1 / 1.25 = 0.8 of the velocity.
    if (s.friction != 0) s.velocity *= 1.f / (1.f + dt * s.friction);
}

void PlayerControls::ZigZag(Transform& t, float dt) {
    ZigZagSettings& z = zigZagSettings;
    // Remembers the starting turn, so that the first release has a direction to reverse.
    if (z._previousDirection == 0 && z._direction != 0) z._previousDirection = z._direction;
    const bool key = z.controlKey != KeyCode::None;
    if (Input::GetMouseButtonDown(kPointer) || (key && Input::GetKeyDown(z.controlKey))) {
        z._direction = 0;
    } else if (Input::GetMouseButtonUp(kPointer) || (key && Input::GetKeyUp(z.controlKey))) {
        const int32_t d = z._direction != 0 ? z._direction : z._previousDirection;
        // A press has set the direction to 0, so the remembered turn is reversed: 1, press 0,
        // release -1, press 0, release 1.
        z._direction = z._previousDirection = -d;
    }
    t.SetRotation(t.rotation() * AboutZ(z.rotationSpeed * static_cast<float>(z._direction) * dt));
    // The heading is read after the turn, so the ship flies along its new facing in the same
    // frame.
    t.SetPosition(t.position() + t.right() * (z.speed * speed * dt));
}

void PlayerControls::WASD(Transform& t, float dt) {
    const WASDSettings& w = wasdSettings;
    const Vector3 axes(Input::GetAxis(w.horizontal), Input::GetAxis(w.vertical), 0);
    t.SetPosition(t.position() + axes * (dt * w.speed * speed));
    // This mode keeps no velocity, so only the position is clamped.
    if (w.boundaries) ApplyBounds(t, nullptr);
}

void PlayerControls::Mouse(Transform& t) {
    const MouseSettings& m = mouseSettings;
    if (m.requireMouseButton && !Input::GetMouseButton(kPointer)) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 p = t.position();
    Vector3 screen = Input::mousePosition();
    // ScreenToWorldPoint reads z as the distance from the camera; the ship's own depth puts the
    // pointer in the ship's plane.
    screen.z = p.z - camera->transform()->position().z;
    const Vector3 pointer = camera->ScreenToWorldPoint(screen);
    // A zero divisor names no easing (Validate reports it).
    if (m.horizontal && m.steps.x != 0) p.x += (pointer.x - p.x) / m.steps.x;
    // Covers a fixed share of the gap per frame: 1.6 units with a step of 16 moves the ship 0.1. A
    // larger step is therefore a slower approach.
    if (m.vertical && m.steps.y != 0) p.y += (pointer.y - p.y) / m.steps.y;
    t.SetPosition(p);
}

void PlayerControls::Rocket(Transform& t, float dt) {
    RocketSettings& r = rocketSettings;
    const float h = Input::GetAxis(r.horizontal);
    const float v = Input::GetAxis(r.vertical);
    // The minus sign makes a positive axis value turn the ship clockwise.
    t.SetRotation(t.rotation() * AboutZ(r.rotationSpeed * -h * dt));
    // Read after the turn, so thrust follows the new facing. It is added to the old velocity,
    // which keeps the ship drifting along its former course.
    const float facing = t.eulerAngles().z * kDeg2Rad;
    r.velocity += Vector3(std::cos(facing), std::sin(facing), 0) * (v * r.speed * speed * dt);
    t.SetPosition(t.position() + r.velocity * dt);
    if (r.friction != 0) r.velocity *= 1.f / (1.f + dt * r.friction);
}

void PlayerControls::ApplyBounds(Transform& t, Vector3* velocity) {
    const Camera* camera = Camera::main();
    if (!camera) {
        // Bounds are applied per frame, so the flag limits the warning to one per component.
        if (!warnedNoCamera_)
            Log::Warning("PlayerControls '{}': there is no main camera; no bounds apply", name());
        warnedNoCamera_ = true;
        return;
    }
    Vector3 p = t.position();
    const float depth = p.z - camera->transform()->position().z;
    // Viewport (0, 1) is the top left corner and (1, 0) the bottom right. Taking them at the
    // ship's depth fits the limits to a perspective view too.
    const Vector3 topLeft = camera->ViewportToWorldPoint({0, 1, depth});
    const Vector3 bottomRight = camera->ViewportToWorldPoint({1, 0, depth});
    // Both flags start true, and only the branch for a position within the limits clears its own.
    // The ship's centre is tested, not its size.
    bool clampedX = true, clampedY = true;
    if (p.x > bottomRight.x)
        p.x = bottomRight.x;
    else if (p.x < topLeft.x)
        p.x = topLeft.x;
    else
        clampedX = false;
    if (p.y > topLeft.y)
        p.y = topLeft.y;
    else if (p.y < bottomRight.y)
        p.y = bottomRight.y;
    else
        clampedY = false;
    if (!clampedX && !clampedY) return;
    t.SetPosition(p);
    if (!velocity) return;
    // Only the blocked axis is stopped, so the ship can still slide along the edge.
    if (clampedX) velocity->x = 0;
    if (clampedY) velocity->y = 0;
}

void PlayerControls::Validate(DataChecker& check) const {
    // Checked in every mode, not just Mouse.
    if (mouseSettings.steps.x == 0 || mouseSettings.steps.y == 0)
        check.Warning("mouseSettings: a step of 0 eases nothing along that axis");
}

}  // namespace Quarnel::Salvex::Framework
