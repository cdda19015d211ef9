// The distance between two colliders, part by part: Box2D's GJK distance while they are
// apart, and the contact manifold's deepest separation once they touch, so that an
// overlap reads as a negative distance.

#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/Queries.h"

#include <box2d/b2_distance.h>

namespace engine::physics_detail {
namespace {

constexpr float kApart = 1e-5f;  // below this GJK cannot tell touching from overlapping

struct Gap {
    float distance = 0;
    b2Vec2 pointA{0, 0}, pointB{0, 0}, normal{0, 1};
};

// From A towards B: along the closest points, or failing that between the part centres.
b2Vec2 Direction(const b2Fixture& a, const b2Fixture& b, const Gap& g) {
    b2Vec2 d = g.pointB - g.pointA;
    if (d.LengthSquared() <= kApart * kApart) {
        b2AABB boxA, boxB;
        a.GetShape()->ComputeAABB(&boxA, a.GetBody()->GetTransform(), 0);
        b.GetShape()->ComputeAABB(&boxB, b.GetBody()->GetTransform(), 0);
        d = boxB.GetCenter() - boxA.GetCenter();
    }
    if (d.Normalize() < b2_epsilon) return {0, 1};
    return d;
}

// Fills the manifold for the pair; returns true when it was computed with B as the
// first shape (Box2D only collides a polygon with a circle in that order).
bool Collide(const b2Fixture& a, const b2Fixture& b, b2Manifold& m) {
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    const bool circleA = sa->GetType() == b2Shape::e_circle;
    const bool circleB = sb->GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb),
                         xb);
        return false;
    }
    if (circleA) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb,
                                  static_cast<const b2CircleShape*>(sa), xa);
        return true;
    }
    if (circleB) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa,
                                  static_cast<const b2CircleShape*>(sb), xb);
        return false;
    }
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb),
                      xb);
    return false;
}

void Penetration(const b2Fixture& a, const b2Fixture& b, Gap& g) {
    b2Manifold m;
    const bool flipped = Collide(a, b, m);
    if (m.pointCount == 0) {
        g.normal = Direction(a, b, g);
        return;
    }
    const b2Fixture& first = flipped ? b : a;
    const b2Fixture& second = flipped ? a : b;
    b2WorldManifold wm;
    wm.Initialize(&m, first.GetBody()->GetTransform(), first.GetShape()->m_radius,
                  second.GetBody()->GetTransform(), second.GetShape()->m_radius);
    int deepest = 0;
    for (int i = 1; i < m.pointCount; ++i)
        if (wm.separations[i] < wm.separations[deepest]) deepest = i;
    const float s = wm.separations[deepest];
    const b2Vec2 n = flipped ? -wm.normal : wm.normal;
    g.normal = n;
    if (s >= g.distance) return;  // touching: GJK's closest points stand
    g.distance = s;
    g.pointA = wm.points[deepest] - (0.5f * s) * n;
    g.pointB = wm.points[deepest] + (0.5f * s) * n;
}

Gap Measure(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceInput in;
    in.proxyA.Set(a.GetShape(), 0);
    in.proxyB.Set(b.GetShape(), 0);
    in.transformA = a.GetBody()->GetTransform();
    in.transformB = b.GetBody()->GetTransform();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    Gap g{out.distance, out.pointA, out.pointB, {0, 1}};
    if (out.distance > kApart)
        g.normal = Direction(a, b, g);
    else
        Penetration(a, b, g);
    return g;
}

}  // namespace

ColliderDistance2D DistanceBetween(const ColliderRecord& a, const ColliderRecord& b) {
    ColliderDistance2D result;
    if (a.fixtures.empty() || b.fixtures.empty()) return result;
    bool first = true;
    Gap best;
    for (const b2Fixture* fa : a.fixtures)
        for (const b2Fixture* fb : b.fixtures) {
            const Gap g = Measure(*fa, *fb);
            if (first || g.distance < best.distance) best = g;
            first = false;
        }
    result.isValid = true;
    result.distance = best.distance;
    result.isOverlapped = best.distance <= ColliderDistance2D::kTouchDistance;
    result.pointA = FromB2(best.pointA);
    result.pointB = FromB2(best.pointB);
    result.normal = FromB2(best.normal);
    return result;
}

}  // namespace engine::physics_detail
