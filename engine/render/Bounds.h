#pragma once
// Bounds: an axis-aligned box in world (or local) units, as a centre and half-extents.
// Renderers report their world bounds with it; culling and the geometry helpers read it.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.f; }

    // Grows the box to contain the point / the other box.
    void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    // Edges count as inside.
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Overlap in x and y only: what an orthographic view along z sees.
    bool IntersectsXY(const Bounds& b) const {
        const Vector3 d = glm::abs(center - b.center);
        const Vector3 e = extents + b.extents;
        return d.x <= e.x && d.y <= e.y;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
