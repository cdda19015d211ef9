#pragma once
// An axis-aligned rectangle in world units: the area a 2D collider covers.

#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    void Encapsulate(const Bounds2D& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
};

}  // namespace engine
