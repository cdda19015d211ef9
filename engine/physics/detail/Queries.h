#pragma once
// Questions asked of the Box2D world: rays, overlaps, the distance between two colliders
// and a collider's bounds. The caller brings the bodies up to date first.

#include "engine/physics/Bounds2D.h"
#include "engine/physics/QueryTypes.h"
#include "engine/physics/detail/Records.h"

#include <box2d/box2d.h>

#include <span>
#include <vector>

namespace engine::physics_detail {

struct QueryFilter {
    uint32_t layerMask = kAllLayers;
    bool hitTriggers = true;
    std::span<const Collider2D* const> ignore;

    bool Accepts(const b2Fixture& f) const;
};

struct RayHit {
    RaycastHit2D hit;
    uint32_t id = 0;  // the collider's creation order, for ties
};

// Hits along the ray, nearest first and one per collider; with `all` false only the
// nearest. A ray starting inside a collider hits it at distance 0 when startInColliders.
void CastRay(const b2World& world, Vector2 origin, Vector2 direction, float distance,
             const QueryFilter& filter, bool startInColliders, bool all, std::vector<RayHit>& hits);

struct Found {
    Collider2D* collider = nullptr;
    uint32_t id = 0;
};

// Colliders touching the shape (given in world coordinates) or holding the point, each
// once and in creation order; with `all` false only the first of them.
void OverlapShape(const b2World& world, const b2Shape& shape, const QueryFilter& filter, bool all,
                  std::vector<Found>& found);
void OverlapPoint(const b2World& world, Vector2 point, const QueryFilter& filter, bool all,
                  std::vector<Found>& found);
bool RecordHoldsPoint(const ColliderRecord& r, Vector2 point);

ColliderDistance2D DistanceBetween(const ColliderRecord& a, const ColliderRecord& b);
Bounds2D BoundsOf(const ColliderRecord& r, Vector2 fallbackCentre);

}  // namespace engine::physics_detail
