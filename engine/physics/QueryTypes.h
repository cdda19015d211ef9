#pragma once
// What the 2D physics queries take and give back: ray hits, collider distances and the
// options that narrow a query.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Collider2D;

// Every layer: the default mask of all queries.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none when nothing was hit
    Vector2 point{0, 0};
    Vector2 normal{0, 0};  // surface normal at the hit; against the ray for a start inside
    float distance = 0;
    float fraction = 0;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

// The gap between two colliders. `normal` points from pointA towards pointB, so
// pointB = pointA + normal * distance; when the colliders overlap the distance is zero or
// negative (minus the depth of the overlap) and isOverlapped is set. Colliders closer
// than kTouchDistance count as overlapping, so that shapes placed exactly edge to edge
// touch whatever the rounding of their world positions.
struct ColliderDistance2D {
    static constexpr float kTouchDistance = 0.005f;

    float distance = 0;
    bool isOverlapped = false;
    bool isValid = false;  // false when either collider is disabled, inactive or has no shape
    Vector2 pointA{0, 0};
    Vector2 pointB{0, 0};
    Vector2 normal{0, 0};
};

struct QueryOptions {
    // Unset: the physics settings decide (both default to true).
    std::optional<bool> queriesHitTriggers;
    // A ray that starts inside a collider hits it at distance 0.
    std::optional<bool> queriesStartInColliders;
    // Colliders the query passes through.
    std::span<const Collider2D* const> ignore;
};

}  // namespace engine
