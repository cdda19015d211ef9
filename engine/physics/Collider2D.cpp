/*
 * Signs a collider in with the current physics system and passes questions about its shape on to
 * it. Attaching registers it, enabling registers it if that has not happened yet, and detaching or
 * destroying it unregisters it. The record_ pointer is the link: while it is null, bounds, point
 * tests and shape counts answer with a fallback.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/detail/Records.h"

namespace engine {

SL_REFLECT(Collider2D) {
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
}

Collider2D::~Collider2D() {
    // The record names the system it belongs to, which need not be the current one.
    if (record_) record_->system->Unregister(*this);
}

void Collider2D::OnAttached() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Register(*this);
}

void Collider2D::OnEnable() {
    // Colliders made while no system existed sign in when they first come alive.
    if (record_) return;
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Register(*this);
}

void Collider2D::OnDetached() {
    if (record_) record_->system->Unregister(*this);
}

void Collider2D::Build(ShapeBuilder& out) {
    // Together with what BuildShapes() notes, this makes ShapeOutdated() false until a field
    // changes.
    builtTrigger_ = isTrigger;
    builtOffset_ = offset;
    BuildShapes(out);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody2D>();
}

Bounds2D Collider2D::bounds() const {
    if (record_) return record_->system->BoundsOf(*this);
    const Vector3 p = transform()->position();
    return {{p.x, p.y}, {p.x, p.y}};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return record_ && record_->system->ColliderHoldsPoint(*this, worldPoint);
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const {
    return Physics2D::Distance(*this, other);
}

int Collider2D::shapeCount() const {
    return record_ ? record_->system->ShapeCountOf(*this) : 0;
}

}  // namespace engine
