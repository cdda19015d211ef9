/*
 * Builds and steers a chain in which only the head decides where to go. Awake settles the roaming
 * area, places the head, creates the body parts and hooks the tail on after them; each step uses
 * what the one before it left behind. From then on Update moves the head alone, and the links
 * follow through their own SerpentBody. The _bodyParts list is how enabling, disabling and
 * destroying the head reach the links.
 */
#include "framework/bosses/Serpent.h"

#include "framework/bosses/GameShip.h"
#include "framework/bosses/SerpentBody.h"
#include "framework/salvex/framework/SceneTemplate.h"
#include "framework/tindral/framework/CameraHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Wyrmfleet::Serpent) {
    using C = Quarnel::Wyrmfleet::Serpent;
    t.Field("startPosition", &C::startPosition).Field("tagetPlayer", &C::tagetPlayer);
    t.Field("rotationSpeed", &C::rotationSpeed).Field("speed", &C::speed);
    t.Field("bodySettings", &C::bodySettings).Field("tail", &C::tail).Field("tailSpace", &C::tailSpace);
    t.Field("recalculatedistance", &C::recalculatedistance);
    t.Field("autoboundsMultiplier", &C::autoboundsMultiplier).Field("bounds", &C::bounds);
    t.Field("_targetPosition", &C::_targetPosition).Field("_bodyParts", &C::_bodyParts);
}

namespace Quarnel::Wyrmfleet {

void Serpent::Awake() {
    DeriveBounds();
    if (startPosition != StartPosition::Fixed) PlaceHead();
    BuildBody();
    AttachTail();
    // A template that lives in the scene is removed last, because BuildBody copies it.
    GameObject* prefab = bodySettings.prefab.get();
    if (!Salvex::Framework::IsSceneObject(prefab)) return;
    prefab->SetActive(false);
    Destroy(prefab);
}

void Serpent::DeriveBounds() {
    if (bounds != Vector2(0, 0)) return;
    const Camera* camera = Camera::main();
    if (!camera) {
        // bounds stays (0, 0) on this path, so RandomPoint can only return the origin.
        Log::Warning("Serpent '{}': there is no main camera; the roaming area is the world origin", name());
        return;
    }
    const Vector3 half = Tindral::Framework::CameraHelpers::OrthographicBounds(camera).extents;
    // Extents of 8 by 5 with a multiplier of 1.5 give bounds of (12, 7.5).
    bounds = Vector2(half.x, half.y) * autoboundsMultiplier;
}

// The chosen side replaces one coordinate of a random point, so the place along that edge stays
// random. With bounds.x = 8 and a centred sprite 2 units wide, Right gives x = 1 + 8 = 9, and the
// sprite's inner edge just touches the area.
void Serpent::PlaceHead() {
    Vector2 size{1, 1};
    if (const auto* r = GetComponent<SpriteRenderer>()) size = Vector2(r->bounds().size());
    Vector3 p = RandomPoint();
    switch (startPosition) {
        case StartPosition::Left:
            p.x = -size.x / 2 - bounds.x;
            break;
        case StartPosition::Right:
            p.x = size.x / 2 + bounds.x;
            break;
        case StartPosition::Top:
            p.y = size.y / 2 + bounds.y;
            break;
        case StartPosition::Bottom:
            p.y = -size.y / 2 - bounds.y;
            break;
        case StartPosition::Fixed:
            return;
    }
    transform()->SetPosition(p);
}

void Serpent::BuildBody() {
    if (bodySettings.count <= 0) return;
    GameObject* prefab = bodySettings.prefab.get();
    if (!prefab) {
        Log::Warning("Serpent '{}': bodySettings has a count of {} but no prefab; the serpent has no body",
                     name(), bodySettings.count);
        return;
    }
    _bodyParts.reserve(static_cast<size_t>(bodySettings.count) + (tail ? 1 : 0));
    Transform* end = transform();
    for (int32_t i = 0; i < bodySettings.count; ++i) {
        GameObject* part = Instantiate(prefab);
        // A failed copy ends the body here; the tail then follows the last part that was made.
        if (!part) return;
        _bodyParts.emplace_back(part);
        Link(*part, *end, bodySettings.space);
        end = part->transform();
    }
}

void Serpent::AttachTail() {
    GameObject* t = tail.get();
    if (!t) return;
    Transform* end = _bodyParts.empty() ? transform() : _bodyParts.back()->transform();
    _bodyParts.emplace_back(t);
    // As a child of the head, the tail would be carried along by the head's transform as well as
    // pulled by its link.
    if (t->transform()->parent() == transform()) t->transform()->SetParent(nullptr);
    Link(*t, *end, tailSpace);
}

void Serpent::Link(GameObject& part, Transform& leader, float space) {
    auto* body = part.AddComponent<SerpentBody>();
    body->head = &leader;
    body->distanceToHead = space;
    // Links start on top of the head and stay there until their leader is farther away than
    // `space`, so the chain unrolls as the head flies off.
    part.transform()->SetPosition(transform()->position());
}

Vector3 Serpent::RandomPoint() const {
    return {Random::Range(-bounds.x, bounds.x), Random::Range(-bounds.y, bounds.y), 0};
}

void Serpent::Update() {
    Transform& t = *transform();
    const float dt = Time::deltaTime();
    const Vector3 toTarget = _targetPosition - t.position();
    const Quaternion wanted = QuaternionFromEuler({0, 0, std::atan2(toTarget.y, toTarget.x) * kRad2Deg});
    // Covers a share of the remaining turn: with rotationSpeed 2 and a frame of 0.02 s, 4 percent
    // of it. The clamp keeps a long frame from turning past the target angle.
    t.SetRotation(glm::slerp(t.rotation(), wanted, Clamp01(dt * rotationSpeed)));
    t.SetPosition(t.position() + t.right() * (speed * dt));
    if (glm::distance(t.position(), _targetPosition) < recalculatedistance) ChooseTarget();
}

void Serpent::ChooseTarget() {
    const GameObject* ship = tagetPlayer ? GameShip::Get() : nullptr;
    // The ship's position is copied once, so the head makes for where the ship was at this moment
    // until it comes close and chooses again.
    _targetPosition = ship ? ship->transform()->position() : RandomPoint();
}

void Serpent::OnEnable() {
    SetPartsActive(true);
}

void Serpent::OnDisable() {
    SetPartsActive(false);
}

void Serpent::SetPartsActive(bool active) {
    for (const Ref<GameObject>& part : _bodyParts)
        if (GameObject* p = part.get()) p->SetActive(active);
}

void Serpent::OnDestroy() {
    for (const Ref<GameObject>& part : _bodyParts)
        if (GameObject* p = part.get()) Destroy(p);
}

void Serpent::Validate(DataChecker& check) const {
    if (bodySettings.count > 0 && !bodySettings.prefab)
        check.Warning("bodySettings: a count of " + std::to_string(bodySettings.count) +
                      " with no prefab builds no body");
    if (bodySettings.count < 0) check.Warning("bodySettings: a negative count builds no body");
}

}  // namespace Quarnel::Wyrmfleet
