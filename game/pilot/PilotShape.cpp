/*
 * Finds the collider that stands for an object and works out an axis-aligned half size and an
 * offset from its shape, scale and rotation.
 */
#include "pilot/PilotShape.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

using namespace engine;

Collider2D* PilotCollider(const GameObject& object) {
    // The first enabled collider in component order wins; with none enabled the result is null.
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->enabled())
            return collider;
    return nullptr;
}

PilotExtent PilotExtentOf(const Collider2D& collider) {
    const Vector3 s3 = collider.transform()->lossyScale();
    // A mirrored object has a negative scale; the absolute value keeps half sizes from turning
    // negative.
    const Vector2 scale(std::abs(s3.x), std::abs(s3.y));
    PilotExtent e;
    e.offset = collider.offset * scale;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        e.half = box->size * scale * 0.5f;
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        const float r = circle->radius * std::max(scale.x, scale.y);
        e.half = {r, r};
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&collider)) {
        e.half = capsule->size * scale * 0.5f;
    }
    // A turned box takes the room of its corners.
    const float angle = glm::radians(collider.transform()->eulerAngles().z);
    // A half size of (2, 1) turned by 90 degrees becomes (1, 2).
    const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    e.half = {e.half.x * c + e.half.y * s, e.half.x * s + e.half.y * c};
    return e;
}
