#pragma once
// Keeps the Box2D world in line with the scene: one b2Body per live Rigidbody2D, and
// fixtures for every live collider, rebuilt when its shape, scale, trigger flag or
// rigid body changes and moved when its transform does.
//
// Where a collider's fixtures go:
// - on its rigid body's b2Body when that body is Dynamic, or when the collider is solid;
// - otherwise on a body of its own, placed from the collider's transform before every
//   step and query: a dynamic body without gravity for a trigger (Box2D reports contacts
//   only where one body is dynamic, and a body carrying only sensors is never pushed), a
//   static body for a solid collider (so that Dynamic rigid bodies meet an immovable wall).
// Sleeping is off everywhere: a sleeping body would miss contacts with bodies that are
// placed by hand.
//
// Box2D forbids changing bodies during its step; everything here runs between steps (the
// system calls it before each step and each query, never from a Box2D callback).

#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Records.h"

#include <memory>
#include <vector>

namespace engine {
class PhysicsSystem;
}

namespace engine::physics_detail {

class BodySync {
public:
    BodySync(b2World& world, PhysicsSystem& system);
    ~BodySync();
    BodySync(const BodySync&) = delete;
    BodySync& operator=(const BodySync&) = delete;

    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);

    // Brings every body and fixture in line with the scene, and lets go of the records
    // of removed components.
    void SyncAll();
    // Brings one collider (and its rigid body) in line, for a query about it.
    void Sync(Collider2D& c);
    // Writes the simulated pose of moving rigid bodies back to their transforms.
    void WriteBack();
    // Contact filtering runs again for every fixture (the layer matrix changed).
    void RefilterAll();

    const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }

private:
    void SyncBody(BodyRecord& r);
    void SyncCollider(ColliderRecord& r);
    void CreateBody(BodyRecord& r);
    void ApplySettings(BodyRecord& r);
    void ApplyMass(BodyRecord& r);
    void Place(BodyRecord& r, const Pose2D& pose);
    BodyRecord* AttachedRecord(Collider2D& c);
    b2Body* CreateOwnBody(b2BodyType type, const Pose2D& pose);
    void BuildFixtures(ColliderRecord& r, Collider2D& c, Vector2 scale, const b2Transform& placement);
    void DestroyFixtures(ColliderRecord& r);
    void TearDown(ColliderRecord& r);
    void UpdateLayer(ColliderRecord& r, int layer);

    b2World& world_;
    PhysicsSystem& system_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<ColliderRecord*> orphanColliders_;
    std::vector<BodyRecord*> orphanBodies_;
    uint32_t epoch_ = 0;  // moves whenever a rigid body comes or goes
    uint32_t nextId_ = 1;
    ShapeBuilder builder_;
};

}  // namespace engine::physics_detail
