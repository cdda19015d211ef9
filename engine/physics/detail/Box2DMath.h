#pragma once
// Conversions between engine and Box2D types, and an object's 2D pose.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <box2d/box2d.h>

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Where a transform stands in the plane: world position, world z angle (radians) and
// lossy scale.
struct Pose2D {
    Vector2 position{0, 0};
    float angle = 0;
    Vector2 scale{1, 1};
    b2Transform ToB2Transform() const { return b2Transform(ToB2(position), b2Rot(angle)); }
};

inline Pose2D PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    const Vector3 x = t.rotation() * Vector3(1, 0, 0);
    const Vector3 s = t.lossyScale();
    return {{p.x, p.y}, std::atan2(x.y, x.x), {s.x, s.y}};
}

// Equal up to float noise from round trips through the transform hierarchy.
inline bool SameTransform(const b2Transform& a, const b2Transform& b) {
    constexpr float kPositionEps = 1e-4f, kRotationEps = 1e-5f;
    return std::fabs(a.p.x - b.p.x) <= kPositionEps && std::fabs(a.p.y - b.p.y) <= kPositionEps &&
           std::fabs(a.q.s - b.q.s) <= kRotationEps && std::fabs(a.q.c - b.q.c) <= kRotationEps;
}

}  // namespace engine::physics_detail
