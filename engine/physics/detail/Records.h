#pragma once
// What the physics system keeps per collider and per rigid body. Records are owned by the
// system and outlive their components until the next synchronisation, because Box2D
// fixtures point at them and may report contacts ending while they are taken down.

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
class PhysicsSystem;
}  // namespace engine

namespace engine::physics_detail {

inline constexpr uint32_t kNeverSynced = 0xFFFFFFFFu;

struct BodyRecord {
    PhysicsSystem* system = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // none once the component is gone
    b2Body* body = nullptr;
    uint32_t version = kNeverSynced;  // transform version the body was placed from
    b2Vec2 placedPosition{0, 0};      // the pose the transform was last seen or written at
    float placedAngle = 0;
    // The settings the body was last given.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 0, gravityScale = 0, drag = 0, angularDrag = 0;
    bool freezeRotation = false;
    size_t index = 0;  // in the system's list
};

struct ColliderRecord {
    PhysicsSystem* system = nullptr;
    Collider2D* collider = nullptr;  // none once the component is gone
    Ref<Collider2D> ref;
    uint32_t id = 0;                 // creation order; never reused
    const void* object = nullptr;    // its game object, compared only
    BodyRecord* attached = nullptr;  // its rigid body's record (checked against the epoch)
    BodyRecord* host = nullptr;      // the rigid body whose b2Body carries the fixtures
    b2Body* body = nullptr;          // the b2Body carrying the fixtures
    bool ownBody = false;
    std::vector<b2Fixture*> fixtures;
    b2Transform placement;  // the shape frame relative to `body`
    Vector2 scale{1, 1};
    uint32_t version = kNeverSynced;
    uint32_t epoch = kNeverSynced;
    uintptr_t lineage = 0;  // which ancestors it had when `attached` was looked up
    int layer = 0;
    bool built = false;
    bool warnedTooSmall = false;  // the shape's left-out parts are reported once
    size_t index = 0;             // in the system's list
};

// Box2D hands out user data only through a non-const fixture.
inline ColliderRecord* RecordOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine::physics_detail
