#pragma once
// Collider2D: the base of the 2D shapes that take part in physics contacts and queries.
//
// A collider follows its object's world position, z rotation and lossy scale. It rides
// on the nearest Rigidbody2D on its object or a parent; without one the physics system
// gives it a body of its own that is placed from the transform before every step and
// every query. Changing a shape field, `offset` or `isTrigger` rebuilds the shape the
// next time physics looks at it. A disabled collider, or one on an inactive object,
// takes no part in anything.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/QueryTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
class ShapeBuilder;
namespace physics_detail {
struct ColliderRecord;
class BodySync;
}  // namespace physics_detail

class Collider2D : public Behaviour {
    SL_COMPONENT(Collider2D, Behaviour)
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset{0, 0};  // in the object's local units

    // The nearest Rigidbody2D on this object or a parent, or none.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape; empty, at the object's position, while the
    // collider takes no part in physics.
    Bounds2D bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    ColliderDistance2D Distance(const Collider2D& other) const;
    // Number of physics shapes the collider is made of now (0 while disabled).
    int shapeCount() const;

protected:
    Collider2D() = default;
    void OnAttached() override;
    void OnDetached() override;
    void OnEnable() override;

    // The shape in the pose frame (see ShapeBuilder). Remembers what it built so that
    // ShapeChanged() can tell when the fields moved on.
    virtual void BuildShapes(ShapeBuilder& out) = 0;
    virtual bool ShapeChanged() const = 0;

private:
    friend class PhysicsSystem;
    friend class physics_detail::BodySync;
    void Build(ShapeBuilder& out);
    bool ShapeOutdated() const {
        return isTrigger != builtTrigger_ || offset != builtOffset_ || ShapeChanged();
    }

    physics_detail::ColliderRecord* record_ = nullptr;
    bool builtTrigger_ = false;
    Vector2 builtOffset_{0, 0};
};

}  // namespace engine
