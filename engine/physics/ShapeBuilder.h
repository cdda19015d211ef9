#pragma once
// The parts a collider's shape is made of, as the physics system turns them into
// fixtures: circles and convex polygons of at most ShapePart::kMaxVertices points, in the
// collider's pose frame (origin at the object's world position, axes turned by its world
// z rotation, lengths in world units). Map() takes a collider-local point, with the
// collider's offset and the object's lossy scale applied, into that frame.

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

struct ShapePart {
    static constexpr int kMaxVertices = 8;  // what one Box2D polygon holds
    bool circle = false;
    int count = 0;                   // polygon vertices
    Vector2 points[kMaxVertices]{};  // a circle's centre is points[0]
    float radius = 0;                // circles only
};

class ShapeBuilder {
public:
    // Shapes smaller than this in any direction are refused: the physics library
    // welds points that close together.
    static constexpr float kMinFeature = 0.005f;

    void Reset(Vector2 scale, Vector2 offset);

    Vector2 Map(Vector2 local) const { return (offset_ + local) * scale_; }
    Vector2 scale() const { return scale_; }
    // Lengths that have no direction (radii) grow with the larger scale axis.
    float radiusScale() const { return std::max(std::fabs(scale_.x), std::fabs(scale_.y)); }

    // All in the pose frame. A part too small or too flat is dropped and counted.
    void AddCircle(Vector2 centre, float radius);
    void AddBox(Vector2 centre, Vector2 size);
    void AddConvex(std::span<const Vector2> points);

    const std::vector<ShapePart>& parts() const { return parts_; }
    int rejected() const { return rejected_; }

private:
    Vector2 scale_{1, 1};
    Vector2 offset_{0, 0};
    std::vector<ShapePart> parts_;
    int rejected_ = 0;
};

}  // namespace engine
