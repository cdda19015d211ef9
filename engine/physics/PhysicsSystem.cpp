/*
 * Runs the Box2D world behind the 2D colliders and bodies: it steps the simulation, answers
 * queries and applies settings. Colliders and rigidbodies are registered with sync_, which carries
 * scene state into the Box2D world before a step or query and writes results back after a step.
 * Layer rules live in layers_, on which filter_ is built, and contacts_ listens for contacts that
 * are dispatched once the step is over. Queries fill the shared buffers rayHits_ and found_, and
 * the public methods copy their answers out of them.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodySync.h"
#include "engine/physics/detail/LayerFilter.h"
#include "engine/physics/detail/Queries.h"
#include "engine/physics/detail/TriggerContacts.h"

namespace engine {
namespace {

// The system created last, not owned; null before the first one and after that last one is
// destroyed.
PhysicsSystem* current = nullptr;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Rays "without end" stop here: far beyond any play area, close enough for float maths.
constexpr float kLongestRay = 1e4f;

}  // namespace

PhysicsSystem::PhysicsSystem(World& world, const PhysicsSettings& settings)
    : world_(world),
      filter_(std::make_unique<physics_detail::LayerFilter>(layers_)),
      contacts_(std::make_unique<physics_detail::TriggerContacts>()),
      b2world_(std::make_unique<b2World>(physics_detail::ToB2(settings.gravity))),
      sync_(std::make_unique<physics_detail::BodySync>(*b2world_, *this)) {
    // The Box2D world keeps these as plain pointers and does not own them, so filter_ and
    // contacts_ must outlive its use of them.
    b2world_->SetContactFilter(filter_.get());
    b2world_->SetContactListener(contacts_.get());
    b2world_->SetAllowSleeping(false);
    Apply(settings);
    if (current) Log::Warning("A second PhysicsSystem was created; the first one is no longer current");
    current = this;
    world_.AddSystem(this);
    // Objects may have been created while no system was current, so their colliders and bodies are
    // collected here.
    world_.ForEachObject(
        [&](GameObject* go) {
            for (const auto& comp : go->components()) {
                if (auto* c = dynamic_cast<Collider2D*>(comp.get())) Register(*c);
                if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get())) Register(*rb);
            }
        },
        true);
}

PhysicsSystem::~PhysicsSystem() {
    // world_ may already be gone, or another World may have taken its place, so only its address
    // is compared before it is used.
    if (World::Exists() && &World::Get() == &world_) world_.RemoveSystem(this);
    // A newer system must stay current when an older one goes. Destroying the newer one leaves
    // none current, even if the older still exists.
    if (current == this) current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return current;
}

void PhysicsSystem::Apply(const PhysicsSettings& settings) {
    SetGravity(settings.gravity);
    queriesHitTriggers_ = settings.queriesHitTriggers;
    queriesStartInColliders_ = settings.queriesStartInColliders;
    // The pairs replace the whole matrix, including changes made through IgnoreLayerCollision(),
    // and one refilter follows them all.
    layers_.Reset();
    for (const auto& [a, b] : settings.ignoredLayerPairs) layers_.Ignore(a, b, true);
    sync_->RefilterAll();
}

Vector2 PhysicsSystem::gravity() const {
    return physics_detail::FromB2(b2world_->GetGravity());
}
void PhysicsSystem::SetGravity(Vector2 g) {
    b2world_->SetGravity(physics_detail::ToB2(g));
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Ignored(a, b) == ignore) return;
    layers_.Ignore(a, b, ignore);
    // Box2D asks the contact filter when a contact is created, so contacts that already exist need
    // a refilter to be judged by the new rules.
    sync_->RefilterAll();
}

// ---- the step ----------------------------------------------------------------------

void PhysicsSystem::FixedStep(float dt) {
    SyncAll();
    // Raised just around Step, during which Box2D locks the world and bodies and fixtures cannot
    // be created or destroyed.
    stepping_ = true;
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    sync_->WriteBack();
    // Comes last, so the world is unlocked and the step's results are written back by the time
    // contacts are handed out.
    contacts_->Dispatch();
}

void PhysicsSystem::SyncAll() {
    sync_->SyncAll();
}

// Updates one collider, which is enough for questions about its own shape; world queries use
// SyncAll() because any object may be in reach.
void PhysicsSystem::SyncOne(const Collider2D& c) {
    // Queries are const towards the collider; building its shape is physics' own state.
    sync_->Sync(const_cast<Collider2D&>(c));
}

PhysicsSystem::StepCounts PhysicsSystem::lastStep() const {
    return {contacts_->enters(), contacts_->exits(), contacts_->touchingPairs()};
}

// ---- registration ------------------------------------------------------------------

void PhysicsSystem::Register(Collider2D& c) {
    sync_->Add(c);
}
void PhysicsSystem::Unregister(Collider2D& c) {
    sync_->Remove(c);
}
void PhysicsSystem::Register(Rigidbody2D& rb) {
    sync_->Add(rb);
}
void PhysicsSystem::Unregister(Rigidbody2D& rb) {
    sync_->Remove(rb);
}

// ---- queries -----------------------------------------------------------------------

namespace {
// An option set on the query wins; an unset one falls back to the system's own setting.
physics_detail::QueryFilter FilterOf(uint32_t layerMask, const QueryOptions& o, bool hitTriggersByDefault) {
    return {layerMask, o.queriesHitTriggers.value_or(hitTriggersByDefault), o.ignore};
}
}  // namespace

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                    const QueryOptions& options) {
    SyncAll();
    // The default infinite distance becomes 10000, while a distance of 50 stays 50.
    physics_detail::CastRay(*b2world_, origin, direction, std::min(distance, kLongestRay),
                            FilterOf(layerMask, options, queriesHitTriggers_),
                            options.queriesStartInColliders.value_or(queriesStartInColliders_), false,
                            rayHits_);
    return rayHits_.empty() ? RaycastHit2D{} : rayHits_.front().hit;
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                    uint32_t layerMask, const QueryOptions& options) {
    SyncAll();
    physics_detail::CastRay(*b2world_, origin, direction, std::min(distance, kLongestRay),
                            FilterOf(layerMask, options, queriesHitTriggers_),
                            options.queriesStartInColliders.value_or(queriesStartInColliders_), true,
                            rayHits_);
    std::vector<RaycastHit2D> out;
    out.reserve(rayHits_.size());
    for (const auto& h : rayHits_) out.push_back(h.hit);
    return out;
}

ColliderDistance2D PhysicsSystem::Distance(const Collider2D& a, const Collider2D& b) {
    SyncOne(a);
    SyncOne(b);
    return physics_detail::DistanceBetween(*a.record_, *b.record_);
}

// found_ is shared by the overlap queries, so this must be called straight after the Find method
// whose result is wanted.
Collider2D* PhysicsSystem::FirstFound() const {
    return found_.empty() ? nullptr : found_.front().collider;
}

std::vector<Collider2D*> PhysicsSystem::AllFound() const {
    std::vector<Collider2D*> out;
    out.reserve(found_.size());
    for (const auto& f : found_) out.push_back(f.collider);
    return out;
}

void PhysicsSystem::FindAtPoint(Vector2 point, uint32_t layerMask, const QueryOptions& options, bool all) {
    SyncAll();
    physics_detail::OverlapPoint(*b2world_, point, FilterOf(layerMask, options, queriesHitTriggers_), all,
                                 found_);
}

void PhysicsSystem::FindInCircle(Vector2 centre, float radius, uint32_t layerMask,
                                 const QueryOptions& options, bool all) {
    SyncAll();
    b2CircleShape circle;
    circle.m_p = physics_detail::ToB2(centre);
    // A negative radius counts as zero, leaving a point test.
    circle.m_radius = std::max(radius, 0.f);
    physics_detail::OverlapShape(*b2world_, circle, FilterOf(layerMask, options, queriesHitTriggers_), all,
                                 found_);
}

void PhysicsSystem::FindInBox(Vector2 centre, Vector2 size, float angleDegrees, uint32_t layerMask,
                              const QueryOptions& options, bool all) {
    SyncAll();
    // SetAsBox takes half sizes. Signs are dropped and a side of zero is given a tiny width, so
    // size (-4, 0) becomes half sizes (2, b2_linearSlop) instead of a flat polygon.
    const Vector2 h = glm::max(glm::abs(size) * 0.5f, Vector2(b2_linearSlop));
    b2PolygonShape box;
    box.SetAsBox(h.x, h.y, physics_detail::ToB2(centre), angleDegrees * kDeg2Rad);
    // Box2D polygons have a thin skin by default; with it the test would reach slightly past the
    // box's edges.
    box.m_radius = 0;
    physics_detail::OverlapShape(*b2world_, box, FilterOf(layerMask, options, queriesHitTriggers_), all,
                                 found_);
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, uint32_t layerMask, const QueryOptions& options) {
    FindAtPoint(point, layerMask, options, false);
    return FirstFound();
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 point, uint32_t layerMask,
                                                        const QueryOptions& options) {
    FindAtPoint(point, layerMask, options, true);
    return AllFound();
}

Collider2D* PhysicsSystem::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask,
                                         const QueryOptions& options) {
    FindInCircle(centre, radius, layerMask, options, false);
    return FirstFound();
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask,
                                                         const QueryOptions& options) {
    FindInCircle(centre, radius, layerMask, options, true);
    return AllFound();
}

Collider2D* PhysicsSystem::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, uint32_t layerMask,
                                      const QueryOptions& options) {
    FindInBox(centre, size, angleDegrees, layerMask, options, false);
    return FirstFound();
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                                      uint32_t layerMask, const QueryOptions& options) {
    FindInBox(centre, size, angleDegrees, layerMask, options, true);
    return AllFound();
}

// The collider must be registered, since its record is read; Collider2D::bounds() checks that
// before calling.
Bounds2D PhysicsSystem::BoundsOf(const Collider2D& c) {
    SyncOne(c);
    const Vector3 p = c.transform()->position();
    return physics_detail::BoundsOf(*c.record_, {p.x, p.y});
}

int PhysicsSystem::ShapeCountOf(const Collider2D& c) {
    // Syncing first matters because a changed field can alter the count, as when a box collider is
    // given an edge radius and gains corner circles.
    SyncOne(c);
    return static_cast<int>(c.record_->fixtures.size());
}

bool PhysicsSystem::ColliderHoldsPoint(const Collider2D& c, Vector2 point) {
    SyncOne(c);
    return physics_detail::RecordHoldsPoint(*c.record_, point);
}

}  // namespace engine
