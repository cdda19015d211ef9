#pragma once
// The visual bounds of a scene object and its children.

#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"

namespace Quarnel::Tindral::Framework {

class RendererHelpers {
public:
    RendererHelpers() = delete;

    // The object's renderer bounds when they have width; otherwise a box from the
    // object's own position grown over each direct child (the child's renderer bounds,
    // even zero-sized, or else the child's GetBounds). An empty box at the origin for none.
    static engine::Bounds GetBounds(const engine::GameObject* gameObject);
    // Full width and height of GetBounds.
    static engine::Vector2 GetSize(const engine::GameObject* gameObject);
};

}  // namespace Quarnel::Tindral::Framework
