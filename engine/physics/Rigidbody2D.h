#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children) under the
// physics simulation. A Dynamic body falls with gravity, is pushed by solid contacts and
// moves by its velocity; a Kinematic body moves only by its velocity; a Static body stays
// where its transform puts it. After every physics step the simulated position and z
// rotation of Dynamic and Kinematic bodies are written back to the transform; moving the
// transform by hand places the body there. A disabled Rigidbody2D takes itself and its
// colliders out of the simulation.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsSystem;
namespace physics_detail {
struct BodyRecord;
class BodySync;
}  // namespace physics_detail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public Behaviour {
    SL_COMPONENT(Rigidbody2D, Behaviour)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    // World units per second. Kept until the body exists, so it may be set in Awake.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Where the simulation has the body (the transform's position once written back).
    Vector2 position() const;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

protected:
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;

private:
    friend class PhysicsSystem;
    friend class physics_detail::BodySync;
    physics_detail::BodyRecord* record_ = nullptr;
    Vector2 velocity_{0, 0};
    float angularVelocity_ = 0;
};

}  // namespace engine

SL_ENUM(engine::RigidbodyType2D, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2})
