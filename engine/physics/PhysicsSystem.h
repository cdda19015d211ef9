#pragma once
// PhysicsSystem: the 2D physics of a world, on Box2D.
//
// Each fixed step: every body and shape is brought in line with the scene (only the
// colliders whose transform moved are placed again), the Box2D world steps, Dynamic and
// Kinematic rigid bodies write their pose back to their transforms, and then the trigger
// contacts that began or ended are delivered as OnTriggerEnter2D / OnTriggerExit2D (see
// detail/TriggerContacts.h). Game code never runs inside the Box2D step, so callbacks
// may create, destroy, enable and disable anything; such changes reach Box2D at the next
// synchronisation (before the next step or query).
//
// Game code reaches the current system through Current() or the Physics2D facade.

#include "engine/core/World.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/QueryTypes.h"

#include <memory>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
class BodySync;
class LayerFilter;
class TriggerContacts;
struct RayHit;
struct Found;
}  // namespace physics_detail

class PhysicsSystem final : public WorldSystem {
public:
    // Joins the world's frame and becomes the current system; takes up the colliders
    // and rigid bodies already in the world's loaded scenes.
    explicit PhysicsSystem(World& world, const PhysicsSettings& settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static PhysicsSystem* Current();

    void Apply(const PhysicsSettings& settings);
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool b) { queriesHitTriggers_ = b; }
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void SetQueriesStartInColliders(bool b) { queriesStartInColliders_ = b; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignored(a, b); }

    void FixedStep(float dt) override;
    // Brings Box2D in line with the scene now (the step and every query do this).
    void SyncAll();
    // True only while Box2D is stepping; trigger callbacks always see it false.
    bool stepping() const { return stepping_; }

    struct StepCounts {
        int enters = 0;
        int exits = 0;
        int touchingPairs = 0;  // trigger pairs in contact after the step
    };
    StepCounts lastStep() const;

    // Queries (the Physics2D facade forwards here).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                         const QueryOptions& options);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         uint32_t layerMask, const QueryOptions& options);
    ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
    // The first (earliest created) collider found, or every one in creation order.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask, const QueryOptions& options);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask, const QueryOptions& options);
    Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask, const QueryOptions& options);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                                              const QueryOptions& options);
    Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, uint32_t layerMask,
                           const QueryOptions& options);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                           uint32_t layerMask, const QueryOptions& options);
    Bounds2D BoundsOf(const Collider2D& c);
    int ShapeCountOf(const Collider2D& c);
    bool ColliderHoldsPoint(const Collider2D& c, Vector2 point);

    // Colliders and rigid bodies sign in and out through these.
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);

private:
    void SyncOne(const Collider2D& c);
    void FindAtPoint(Vector2 point, uint32_t layerMask, const QueryOptions& options, bool all);
    void FindInCircle(Vector2 centre, float radius, uint32_t layerMask, const QueryOptions& options,
                      bool all);
    void FindInBox(Vector2 centre, Vector2 size, float angleDegrees, uint32_t layerMask,
                   const QueryOptions& options, bool all);
    Collider2D* FirstFound() const;
    std::vector<Collider2D*> AllFound() const;

    World& world_;
    LayerMatrix layers_;
    bool queriesHitTriggers_ = true;
    bool queriesStartInColliders_ = true;
    bool stepping_ = false;
    // Listeners outlive the b2World, which outlives the records that point into it.
    std::unique_ptr<physics_detail::LayerFilter> filter_;
    std::unique_ptr<physics_detail::TriggerContacts> contacts_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<physics_detail::BodySync> sync_;
    std::vector<physics_detail::RayHit> rayHits_;
    std::vector<physics_detail::Found> found_;
};

}  // namespace engine
