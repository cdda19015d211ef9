#pragma once
// How much room an object's collider takes, read from its shape settings and the object's
// scale. The pilot must not ask physics for bounds: a query places bodies, and a run the
// pilot flies must step exactly as its replay does.

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

// The enabled trigger or solid collider on the object, or null.
engine::Collider2D* PilotCollider(const engine::GameObject& object);
// Half extents of an axis-aligned box around the collider, and its centre's offset.
struct PilotExtent {
    engine::Vector2 half{0.25f, 0.25f};
    engine::Vector2 offset{0, 0};
};
PilotExtent PilotExtentOf(const engine::Collider2D& collider);
