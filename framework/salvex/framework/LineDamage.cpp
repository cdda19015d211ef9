/*
 * Lays a box collider over a drawn line and turns contact time into whole points of damage. Update
 * places and sizes the box, or suspends collisions when there is no line or box to use.
 * OnCollision takes its points from DamageThisFrame, which works them out once a frame and gives
 * every object touched in that frame the same amount.
 */
#include "framework/salvex/framework/LineDamage.h"

#include "framework/salvex/framework/CollisionState.h"

#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::LineDamage) {
    using C = Quarnel::Salvex::Framework::LineDamage;
    t.Field("line", &C::line).Field("damagePerSecond", &C::damagePerSecond).Field("width", &C::width);
    t.Field("playerIndex", &C::playerIndex).Field("_carry", &C::_carry);
}

namespace Quarnel::Salvex::Framework {

namespace {

LineRenderer* LineOf(GameObject* go) {
    if (auto* own = go->GetComponent<LineRenderer>()) return own;
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<LineRenderer>() : nullptr;
}

Vector3 WorldPoint(const LineRenderer& l, int index) {
    const Vector3 p = l.GetPosition(index);
    return l.useWorldSpace ? p : l.transform()->TransformPoint(p);
}

}  // namespace

void LineDamage::Awake() {
    CollisionBase2D::Awake();
    if (!line) line = LineOf(gameObject());
    // The first box among the colliders is the one Update moves and resizes; further boxes are
    // ignored.
    for (const Ref<Collider2D>& c : colliders)
        if (auto* b = dynamic_cast<BoxCollider2D*>(c.get())) {
            box_ = b;
            break;
        }
}

void LineDamage::Update() {
    const LineRenderer* l = line.get();
    BoxCollider2D* b = box_.get();
    const bool drawn = l && l->isActiveAndEnabled() && l->positionCount() >= 2;
    // Set on each update, before the early return, so that collisions come back as soon as the
    // line is drawn again.
    SetSuspended(!drawn || !b);
    if (isSuspended()) return;
    const Vector3 from = WorldPoint(*l, 0), to = WorldPoint(*l, 1);
    const Vector3 d = to - from;
    const float length = std::hypot(d.x, d.y);
    Transform* t = transform();
    t->SetPosition((from + to) * 0.5f);
    t->SetRotation(QuaternionFromEuler(0, 0, glm::degrees(std::atan2(d.y, d.x))));
    const Vector3 scale = t->lossyScale();
    // The box size is local, so the object's scale is divided out: a length of 6 under a scale of
    // 2 needs a size of 3. An axis scaled to 0 gets size 0 instead of a division by zero.
    const Vector2 size{scale.x != 0 ? length / std::abs(scale.x) : 0,
                       scale.y != 0 ? width / std::abs(scale.y) : 0};
    if (b->size != size) b->size = size;
}

int32_t LineDamage::DamageThisFrame() {
    const auto now = static_cast<int64_t>(Time::frameCount());
    // A second object touched in the same frame gets the stored amount; adding the frame's time
    // again would make damage grow with the number of contacts.
    if (frame_ == now) return damage_;
    frame_ = now;
    _carry += damagePerSecond * Time::deltaTime();
    // At 30 per second and 0.02 s a frame, 0.6 builds up and deals 0; the next frame makes 1.2,
    // deals 1 and carries 0.2 on.
    damage_ = static_cast<int32_t>(std::floor(_carry));
    _carry -= static_cast<float>(damage_);
    return damage_;
}

void LineDamage::OnCollision(CollisionBase2D& collision) {
    auto* target = dynamic_cast<CollisionState*>(&collision);
    // Passing over a killed object keeps it from being credited again while it is still touched.
    if (!target || target->_killed || target->indestructible()) return;
    if (target->GetFriend() == gameObject()) return;
    const int32_t damage = DamageThisFrame();
    // A frame whose fraction has not yet reached a whole point causes no flash either.
    if (damage <= 0) return;
    target->DoDamage(damage);
    if (target->structuralIntegrity() > 0) {
        target->Ghost();
        return;
    }
    if (playerIndex >= 0) CollisionState::Credit(playerIndex, *target);
}

void LineDamage::Validate(DataChecker& check) const {
    // Repeats the look-ups of Awake, so the check also works on an object whose references are not
    // filled in yet.
    if (!box_ && !GetComponent<BoxCollider2D>())
        check.Error("no BoxCollider2D on the object: the line touches nothing");
    if (!line && !LineOf(gameObject()))
        check.Warning("no LineRenderer on the object or its parent: it hurts nothing");
}

}  // namespace Quarnel::Salvex::Framework
