/*
 * Mirrors scene components into a b2World by comparing each one with what its record remembers,
 * and touches Box2D only where the two differ. Add and Remove only link or unlink records; SyncAll
 * and Sync do the world's work, and SyncAll alone frees records. SyncCollider finds the nearest
 * rigid body, syncs that first, then keeps, moves or rebuilds the fixtures. After a step,
 * WriteBack copies poses to the transforms and stores the new transform version, so the next sync
 * does not mistake its own write for a move by hand. A shared epoch tells colliders when their
 * cached rigid body may be stale.
 */
#include "engine/physics/detail/BodySync.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace engine::physics_detail {
namespace {

constexpr float kFriction = 0.4f;

b2BodyType ToB2(RigidbodyType2D t) {
    // Dynamic leaves the switch for the shared return, so a value outside the enum also becomes a
    // dynamic body.
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// A fingerprint of the chain of parents: the nearest rigid body can only change when
// this or the set of rigid bodies does, and walking the chain is far cheaper than
// searching its components.
uintptr_t LineageOf(const Transform& t) {
    // Multiplying after each xor makes the order of the parents count, not just which ones they
    // are; unsigned overflow simply wraps.
    uintptr_t h = 0;
    for (const Transform* p = &t; p; p = p->parent())
        h = (h ^ reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    return h;
}

// Removes in constant time by swapping with the last entry, so list order is not kept. With five
// entries and r at index 1, entry 4 moves to slot 1 and its index becomes 1. Each record's index
// must match its slot, or a later removal frees the wrong one.
template <class R>
void RemoveFromList(std::vector<std::unique_ptr<R>>& list, R* r) {
    const size_t i = r->index;
    list[i].swap(list.back());
    list[i]->index = i;
    list.pop_back();  // frees r
}

}  // namespace

BodySync::BodySync(b2World& world, PhysicsSystem& system) : world_(world), system_(system) {}

BodySync::~BodySync() {
    // The b2World goes right after and takes every body with it; only the components'
    // links to their records need cutting.
    for (auto& r : colliders_)
        if (r->collider) r->collider->record_ = nullptr;
    // Saves the last simulated velocities in the components before the bodies vanish, converting
    // Box2D's radians to degrees.
    for (auto& r : bodies_) {
        if (!r->rigidbody) continue;
        if (r->body) {
            r->rigidbody->velocity_ = FromB2(r->body->GetLinearVelocity());
            r->rigidbody->angularVelocity_ = r->body->GetAngularVelocity() * kRad2Deg;
        }
        r->rigidbody->record_ = nullptr;
    }
}

// ---- registration ------------------------------------------------------------------

void BodySync::Add(Collider2D& c) {
    // A second Add for the same component does nothing, so a component has at most one linked
    // record.
    if (c.record_) return;
    auto r = std::make_unique<ColliderRecord>();
    r->system = &system_;
    r->collider = &c;
    r->ref = &c;
    r->id = nextId_++;
    r->object = c.gameObject();
    r->placement.SetIdentity();
    r->index = colliders_.size();
    c.record_ = r.get();
    colliders_.push_back(std::move(r));
}

// Only cuts the links. The record has to outlive this call because its fixtures still carry its
// address in their user data; SyncAll destroys the fixtures first and then the record.
void BodySync::Remove(Collider2D& c) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    c.record_ = nullptr;
    r->collider = nullptr;
    orphanColliders_.push_back(r);
}

void BodySync::Add(Rigidbody2D& rb) {
    if (rb.record_) return;
    auto r = std::make_unique<BodyRecord>();
    r->system = &system_;
    r->rigidbody = &rb;
    r->index = bodies_.size();
    rb.record_ = r.get();
    bodies_.push_back(std::move(r));
    // Makes each collider look up its rigid body again at its next sync, since the new one may now
    // be the nearest.
    ++epoch_;
}

void BodySync::Remove(Rigidbody2D& rb) {
    BodyRecord* r = rb.record_;
    if (!r) return;
    // The velocity survives removal: CreateBody starts from these fields if the component is added
    // again.
    if (r->body) {
        rb.velocity_ = FromB2(r->body->GetLinearVelocity());
        rb.angularVelocity_ = r->body->GetAngularVelocity() * kRad2Deg;
    }
    rb.record_ = nullptr;
    r->rigidbody = nullptr;
    orphanBodies_.push_back(r);
    ++epoch_;
}

// ---- synchronising -----------------------------------------------------------------

void BodySync::SyncAll() {
    // Goes first because TearDown may still need the host's body and record, which the last loop
    // can free.
    for (ColliderRecord* r : orphanColliders_) {
        TearDown(*r);
        RemoveFromList(colliders_, r);
    }
    orphanColliders_.clear();
    for (auto& r : bodies_)
        if (r->rigidbody) SyncBody(*r);
    for (auto& r : colliders_)
        if (r->collider) SyncCollider(*r);
    // Every collider has left the bodies of removed rigid bodies by now.
    for (BodyRecord* r : orphanBodies_) {
        // DestroyBody also destroys the fixtures on the body, so a collider record still listing
        // them would be left with dangling pointers.
        if (r->body) world_.DestroyBody(r->body);
        RemoveFromList(bodies_, r);
    }
    orphanBodies_.clear();
}

void BodySync::Sync(Collider2D& c) {
    if (!c.record_) Add(c);
    SyncCollider(*c.record_);
}

// Creates the body on first live use and disables it, rather than destroying it, while the
// component is not live. Transform changes made meanwhile are picked up on the first live sync,
// because the stored version stays behind until then.
void BodySync::SyncBody(BodyRecord& r) {
    Rigidbody2D& rb = *r.rigidbody;
    const bool live = rb.isActiveAndEnabled();
    if (!r.body) {
        if (!live) return;
        CreateBody(r);
    }
    if (r.body->IsEnabled() != live) r.body->SetEnabled(live);
    if (!live) return;
    ApplySettings(r);
    const Transform& t = *rb.transform();
    if (t.version() == r.version) return;
    const Pose2D pose = PoseOf(t);
    r.body->SetTransform(physics_detail::ToB2(pose.position), pose.angle);
    Place(r, pose);
    r.version = t.version();
}

// Remembers the pose given to Box2D, which WriteBack compares with to see whether the simulation
// moved the body.
void BodySync::Place(BodyRecord& r, const Pose2D& pose) {
    r.placedPosition = physics_detail::ToB2(pose.position);
    r.placedAngle = pose.angle;
}

void BodySync::CreateBody(BodyRecord& r) {
    const Rigidbody2D& rb = *r.rigidbody;
    const Pose2D pose = PoseOf(*rb.transform());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = physics_detail::ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = physics_detail::ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.allowSleep = false;
    r.body = world_.CreateBody(&def);
    // Records the version and settings just applied, so the ApplySettings and version check that
    // follow in SyncBody find nothing to do.
    r.version = rb.transform()->version();
    Place(r, pose);
    r.type = rb.bodyType;
    r.gravityScale = rb.gravityScale;
    r.drag = rb.drag;
    r.angularDrag = rb.angularDrag;
    r.freezeRotation = rb.freezeRotation;
    r.body->SetGravityScale(rb.gravityScale);
    r.body->SetLinearDamping(rb.drag);
    r.body->SetAngularDamping(rb.angularDrag);
    r.body->SetFixedRotation(rb.freezeRotation);
    ApplyMass(r);
}

void BodySync::ApplySettings(BodyRecord& r) {
    const Rigidbody2D& rb = *r.rigidbody;
    bool massChanged = rb.mass != r.mass;
    if (rb.bodyType != r.type) {
        r.type = rb.bodyType;
        r.body->SetType(ToB2(rb.bodyType));
        // SetType and SetFixedRotation make Box2D recompute the mass from the shapes, so the
        // component's mass must be put back afterwards.
        massChanged = true;
    }
    if (rb.freezeRotation != r.freezeRotation) {
        r.freezeRotation = rb.freezeRotation;
        r.body->SetFixedRotation(rb.freezeRotation);
        massChanged = true;
    }
    if (rb.gravityScale != r.gravityScale) r.body->SetGravityScale(r.gravityScale = rb.gravityScale);
    if (rb.drag != r.drag) r.body->SetLinearDamping(r.drag = rb.drag);
    if (rb.angularDrag != r.angularDrag) r.body->SetAngularDamping(r.angularDrag = rb.angularDrag);
    if (massChanged) ApplyMass(r);
}

void BodySync::ApplyMass(BodyRecord& r) {
    // A removed rigid body's record can still host fixtures until SyncAll; tearing those down
    // reaches here with no component to read a mass from.
    if (!r.rigidbody || !r.body) return;
    r.mass = r.rigidbody->mass;
    if (r.body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; the designer's mass wins, with the rotational
    // inertia scaled to match.
    r.body->ResetMassData();
    b2MassData md;
    r.body->GetMassData(&md);
    // Zero or negative mass counts as 1. For example, fixtures of density 1 covering an area of 4
    // give mass 4; with a wanted mass of 2 the inertia is halved.
    const float wanted = r.mass > 0 ? r.mass : 1.f;
    if (md.mass > 0) md.I *= wanted / md.mass;
    md.mass = wanted;
    r.body->SetMassData(&md);
}

// Registers a rigid body that has no record yet. That advances the epoch, so SyncCollider stores
// the epoch only after this call.
BodyRecord* BodySync::AttachedRecord(Collider2D& c) {
    Rigidbody2D* rb = c.gameObject()->GetComponentInParent<Rigidbody2D>();
    if (!rb) return nullptr;
    if (!rb->record_) Add(*rb);
    return rb->record_;
}

void BodySync::SyncCollider(ColliderRecord& r) {
    Collider2D& c = *r.collider;
    const Transform& t = *c.transform();
    const bool moved = t.version() != r.version;
    // The parent chain is hashed only after a move or an epoch change, and the costlier component
    // search runs only if the hash or the epoch differs.
    if (moved || r.epoch != epoch_) {
        const uintptr_t lineage = LineageOf(t);
        if (lineage != r.lineage || r.epoch != epoch_) {
            r.attached = AttachedRecord(c);
            r.lineage = lineage;
            r.epoch = epoch_;
        }
    }
    BodyRecord* rb = r.attached;
    // A collider under a rigid body that is not live leaves the world too; it does not fall back
    // to a body of its own.
    if (!c.isActiveAndEnabled() || (rb && !rb->rigidbody->isActiveAndEnabled())) {
        TearDown(r);
        return;
    }
    // The body must exist and be at its current pose before the collider's placement is measured
    // against it. Sync relies on this, as it does not go through all bodies first.
    if (rb) SyncBody(*rb);
    const int layer = c.gameObject()->layer();
    // A trigger under a Kinematic body is not hosted and gets its own dynamic body; a solid
    // collider there is hosted. With no rigid body, toggling isTrigger changes ownType, which
    // makes placed false and replaces the body.
    const bool hosted = rb && (rb->rigidbody->bodyType == RigidbodyType2D::Dynamic || !c.isTrigger);
    const b2BodyType ownType = c.isTrigger ? b2_dynamicBody : b2_staticBody;
    const bool placed =
        hosted ? (r.host == rb && r.body == rb->body) : (r.ownBody && r.body->GetType() == ownType);
    if (!moved && placed && r.built && !c.ShapeOutdated()) {
        UpdateLayer(r, layer);
        return;
    }

    const Pose2D pose = PoseOf(t);
    bool rebuild = !placed || !r.built || c.ShapeOutdated() || pose.scale != r.scale;
    b2Transform placement;
    placement.SetIdentity();
    if (hosted) {
        // The collider's pose in the body's frame. With the body at (10, 0) turned 90 degrees and
        // the collider at (10, 2), the placement's position is (2, 0).
        placement = b2MulT(rb->body->GetTransform(), pose.ToB2Transform());
        // When body and collider move together the placement stays equal within the tolerance, so
        // the fixtures are kept. A real shift needs a rebuild, as the placement is baked into
        // their points.
        rebuild = rebuild || !SameTransform(placement, r.placement);
        if (rebuild) {
            // Must precede the assignments below: it destroys the fixtures through the old body
            // and host.
            TearDown(r);
            r.body = rb->body;
            r.host = rb;
        }
    } else if (!placed) {
        TearDown(r);
        r.body = CreateOwnBody(ownType, pose);
        r.ownBody = true;
    } else {
        if (moved) r.body->SetTransform(physics_detail::ToB2(pose.position), pose.angle);
        if (rebuild) DestroyFixtures(r);
    }
    // Set after any TearDown, which resets the version.
    r.version = t.version();
    if (!rebuild) {
        UpdateLayer(r, layer);
        return;
    }
    // This path skips UpdateLayer, so the layer is recorded here.
    r.layer = layer;
    BuildFixtures(r, c, pose.scale, placement);
}

b2Body* BodySync::CreateOwnBody(b2BodyType type, const Pose2D& pose) {
    b2BodyDef def;
    def.type = type;
    def.position = physics_detail::ToB2(pose.position);
    def.angle = pose.angle;
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.allowSleep = false;
    return world_.CreateBody(&def);
}

void BodySync::BuildFixtures(ColliderRecord& r, Collider2D& c, Vector2 scale, const b2Transform& placement) {
    builder_.Reset(scale, c.offset);
    c.Build(builder_);
    for (const ShapePart& part : builder_.parts()) {
        b2FixtureDef def;
        def.isSensor = c.isTrigger;
        def.density = 1;
        def.friction = kFriction;
        // Records are held by unique_ptr, so this address stays valid when the list grows or is
        // reordered.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (part.circle) {
            // Takes the part from the collider's pose frame into the body's; for a collider on its
            // own body the placement is the identity.
            circle.m_p = b2Mul(placement, physics_detail::ToB2(part.points[0]));
            circle.m_radius = part.radius;
            def.shape = &circle;
        } else {
            b2Vec2 v[ShapePart::kMaxVertices];
            for (int i = 0; i < part.count; ++i)
                v[i] = b2Mul(placement, physics_detail::ToB2(part.points[i]));
            polygon.Set(v, part.count);
            polygon.m_radius = 0;  // exact outlines: trigger overlaps and distances match the shape
            def.shape = &polygon;
        }
        r.fixtures.push_back(r.body->CreateFixture(&def));
    }
    // An object scaled to nothing on purpose (hidden, or growing in) says nothing, and a
    // shape that keeps changing says it once.
    const bool flattened = scale.x == 0 || scale.y == 0;
    if (builder_.rejected() > 0 && !flattened && !r.warnedTooSmall) {
        r.warnedTooSmall = true;
        Log::Warning("{} on '{}': {} part(s) of its shape are too small or flat and are left out",
                     c.type().shortName(), c.name(), builder_.rejected());
    }
    // Set even when no part was usable, so an empty shape is not rebuilt on every sync.
    r.built = true;
    r.scale = scale;
    r.placement = placement;
    // Adding fixtures with density made Box2D recompute the host's mass.
    if (r.host) ApplyMass(*r.host);
}

void BodySync::DestroyFixtures(ColliderRecord& r) {
    for (b2Fixture* f : r.fixtures) r.body->DestroyFixture(f);
    const bool had = !r.fixtures.empty();
    r.fixtures.clear();
    if (had && r.host) ApplyMass(*r.host);
}

// Works on a record that was never built as well. A hosted collider only gives up its fixtures,
// while its own body is destroyed. With host, ownBody and built cleared, the next live sync starts
// from scratch.
void BodySync::TearDown(ColliderRecord& r) {
    DestroyFixtures(r);
    if (r.ownBody && r.body) world_.DestroyBody(r.body);
    r.body = nullptr;
    r.ownBody = false;
    r.host = nullptr;
    r.built = false;
    r.version = kNeverSynced;
}

void BodySync::UpdateLayer(ColliderRecord& r, int layer) {
    // Refiltering makes Box2D reconsider the fixture's contacts, so it is done only on a real
    // change.
    if (r.layer == layer) return;
    r.layer = layer;
    for (b2Fixture* f : r.fixtures) f->Refilter();
}

void BodySync::RefilterAll() {
    for (auto& r : colliders_)
        for (b2Fixture* f : r->fixtures) f->Refilter();
}

// ---- after the step ----------------------------------------------------------------

void BodySync::WriteBack() {
    for (auto& up : bodies_) {
        BodyRecord& r = *up;
        if (!r.rigidbody || !r.body || !r.body->IsEnabled() || r.body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = r.body->GetPosition();
        const float a = r.body->GetAngle();
        // The exact comparison is intended: a body that did not move leaves its transform and
        // version untouched.
        if (p == r.placedPosition && a == r.placedAngle) continue;
        Transform& t = *r.rigidbody->transform();
        // Position and rotation are written separately, and the transform keeps its own z. A
        // changed angle replaces the whole rotation with one about z.
        if (p != r.placedPosition) t.SetPosition({p.x, p.y, t.position().z});
        if (a != r.placedAngle) t.SetRotation(glm::angleAxis(a, Vector3(0, 0, 1)));
        r.placedPosition = p;
        r.placedAngle = a;
        r.version = t.version();
    }
}

}  // namespace engine::physics_detail
