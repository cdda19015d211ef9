/*
 * Reads and writes the simulated motion of a rigid body through the record the physics system
 * gives it. While a Box2D body exists its values are the ones returned; before that the
 * component's own velocities and the transform stand in, and BodySync starts the new body with
 * them.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Records.h"

namespace engine {

SL_REFLECT(Rigidbody2D) {
    t.Field("bodyType", &Rigidbody2D::bodyType);
    t.Field("mass", &Rigidbody2D::mass);
    t.Field("gravityScale", &Rigidbody2D::gravityScale);
    t.Field("drag", &Rigidbody2D::drag);
    t.Field("angularDrag", &Rigidbody2D::angularDrag);
    t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

Rigidbody2D::~Rigidbody2D() {
    if (record_) record_->system->Unregister(*this);
}

void Rigidbody2D::OnAttached() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Register(*this);
}

// Registers a component that was attached while no system was current.
void Rigidbody2D::OnEnable() {
    if (record_) return;
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->Register(*this);
}

void Rigidbody2D::OnDetached() {
    if (record_) record_->system->Unregister(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (record_ && record_->body) return physics_detail::FromB2(record_->body->GetLinearVelocity());
    return velocity_;
}

// Keeps the value in velocity_ too, because CreateBody starts a later body from it.
void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (record_ && record_->body) record_->body->SetLinearVelocity(physics_detail::ToB2(v));
}

Vector2 Rigidbody2D::position() const {
    if (record_ && record_->body) return physics_detail::FromB2(record_->body->GetPosition());
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::angularVelocity() const {
    // Box2D counts in radians: pi per second reads as 180 here.
    if (record_ && record_->body) return record_->body->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (record_ && record_->body) record_->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

}  // namespace engine
