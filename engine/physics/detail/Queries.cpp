/*
 * Answers ray, overlap, point and bounds questions against the Box2D world by letting the broad
 * phase gather candidates and then testing their exact shapes. A QueryFilter drops unwanted
 * fixtures before they reach a result. Box2D reports fixtures, while callers want colliders, so
 * each result carries its record's id, which serves both to merge the parts of one collider and to
 * give ties a fixed order. The result vectors belong to the caller and are cleared at the start of
 * each query.
 */
#include "engine/physics/detail/Queries.h"

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/detail/Box2DMath.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

// Equal fractions fall back to creation order, so the result does not depend on the order in which
// Box2D visits fixtures.
bool Nearer(const RayHit& a, const RayHit& b) {
    if (a.hit.fraction != b.hit.fraction) return a.hit.fraction < b.hit.fraction;
    return a.id < b.id;
}

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(const QueryFilter& filter, float length, bool all, std::vector<RayHit>& hits)
        : filter_(filter), length_(length), all_(all), hits_(hits) {}

    // The return value steers Box2D's cast: -1 ignores the fixture, 1 goes on with the full ray,
    // and a fraction clips the ray there. CastRay passes a unit direction scaled by the length, so
    // fraction times length is the distance: 0.25 of a ray of length 10 gives 2.5.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!filter_.Accepts(*f)) return -1;  // look past it
        const ColliderRecord* r = RecordOf(f);
        const RayHit h{{r->collider, FromB2(point), FromB2(normal), fraction * length_, fraction}, r->id};
        if (all_) {
            hits_.push_back(h);
            return 1;
        }
        // Fixtures arrive in no particular order, and one at the same fraction may still follow
        // after clipping, hence the comparison.
        if (hits_.empty())
            hits_.push_back(h);
        else if (Nearer(h, hits_[0]))
            hits_[0] = h;
        return fraction;  // nothing farther matters
    }

private:
    const QueryFilter& filter_;
    float length_;
    bool all_;
    std::vector<RayHit>& hits_;
};

// Calls fn for every accepted fixture whose fat bounds touch the box.
template <class Fn>
class BoxVisitor final : public b2QueryCallback {
public:
    BoxVisitor(const QueryFilter& filter, Fn& fn) : filter_(filter), fn_(fn) {}
    bool ReportFixture(b2Fixture* f) override {
        if (filter_.Accepts(*f)) fn_(*f);
        // Returning false would end the query at this fixture.
        return true;
    }

private:
    const QueryFilter& filter_;
    Fn& fn_;
};

template <class Fn>
void VisitBox(const b2World& world, const b2AABB& box, const QueryFilter& filter, Fn fn) {
    BoxVisitor<Fn> visitor(filter, fn);
    world.QueryAABB(&visitor, box);
}

// Sorting by id brings the parts of one collider together for unique. Ids 5, 2, 5 become 2, 5, or
// just 2 when all is false.
void KeepFirstPerCollider(std::vector<Found>& found, bool all) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.id < b.id; });
    found.erase(
        std::unique(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.id == b.id; }),
        found.end());
    if (!all && found.size() > 1) found.resize(1);
}

}  // namespace

bool QueryFilter::Accepts(const b2Fixture& f) const {
    const ColliderRecord* r = RecordOf(&f);
    // The collider is null once its component is gone, though its fixtures can remain until the
    // next synchronisation.
    if (!r->collider || !LayerInMask(layerMask, r->layer)) return false;
    if (!hitTriggers && f.IsSensor()) return false;
    return std::find(ignore.begin(), ignore.end(), r->collider) == ignore.end();
}

void CastRay(const b2World& world, Vector2 origin, Vector2 direction, float distance,
             const QueryFilter& filter, bool startInColliders, bool all, std::vector<RayHit>& hits) {
    hits.clear();
    const float dirLength = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected too, along with a zero direction or
    // distance.
    if (!(dirLength > 1e-6f) || !(distance > 0)) return;
    const Vector2 dir = direction / dirLength;
    const b2Vec2 from = ToB2(origin);
    // Box2D's ray cast does not report a shape that contains the ray's start, so those are found
    // by a point test and entered at fraction 0, with the normal facing back along the ray.
    if (startInColliders) {
        VisitBox(world, b2AABB{from, from}, filter, [&](b2Fixture& f) {
            if (!f.TestPoint(from)) return;
            const ColliderRecord* r = RecordOf(&f);
            hits.push_back({{r->collider, origin, -dir, 0, 0}, r->id});
        });
    }
    RayCollector collector(filter, distance, all, hits);
    // A hit at fraction 0 cannot be beaten, so a search for the nearest one skips the cast.
    if (all || hits.empty()) world.RayCast(&collector, from, ToB2(origin + dir * distance));
    std::sort(hits.begin(), hits.end(), Nearer);
    // One hit per collider: a collider of several parts may be crossed more than once.
    size_t kept = 0;
    // The hits are sorted, so the first one met for an id is its nearest. Ids 7, 3, 7 at 0.2, 0.5,
    // 0.6 keep 7 at 0.2 and 3 at 0.5.
    for (size_t i = 0; i < hits.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < kept && !seen; ++j) seen = hits[j].id == hits[i].id;
        if (!seen) hits[kept++] = hits[i];
    }
    hits.resize(all ? kept : std::min<size_t>(kept, 1));
}

void OverlapShape(const b2World& world, const b2Shape& shape, const QueryFilter& filter, bool all,
                  std::vector<Found>& found) {
    found.clear();
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    VisitBox(world, box, filter, [&](b2Fixture& f) {
        // The box query compares enlarged bounds only, so the exact shapes decide here.
        if (!b2TestOverlap(&shape, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform())) return;
        const ColliderRecord* r = RecordOf(&f);
        found.push_back({r->collider, r->id});
    });
    KeepFirstPerCollider(found, all);
}

void OverlapPoint(const b2World& world, Vector2 point, const QueryFilter& filter, bool all,
                  std::vector<Found>& found) {
    found.clear();
    const b2Vec2 p = ToB2(point);
    VisitBox(world, b2AABB{p, p}, filter, [&](b2Fixture& f) {
        if (!f.TestPoint(p)) return;
        const ColliderRecord* r = RecordOf(&f);
        found.push_back({r->collider, r->id});
    });
    KeepFirstPerCollider(found, all);
}

bool RecordHoldsPoint(const ColliderRecord& r, Vector2 point) {
    for (const b2Fixture* f : r.fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

Bounds2D BoundsOf(const ColliderRecord& r, Vector2 fallbackCentre) {
    // Without fixtures the result is a box of zero size at the fallback centre.
    if (r.fixtures.empty()) return {fallbackCentre, fallbackCentre};
    Bounds2D out;
    bool first = true;
    for (const b2Fixture* f : r.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        const Bounds2D b{FromB2(box.lowerBound), FromB2(box.upperBound)};
        // The first box replaces the default one, which would otherwise be merged into the result.
        if (first)
            out = b;
        else
            out.Encapsulate(b);
        first = false;
    }
    return out;
}

}  // namespace engine::physics_detail
