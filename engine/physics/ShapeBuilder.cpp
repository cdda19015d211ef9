/*
 * Collects the circles and convex polygons of one collider after Reset has set its scale and
 * offset, and counts the parts it refuses instead of storing them.
 */
#include "engine/physics/ShapeBuilder.h"

#include "engine/physics/PolygonMath.h"

namespace engine {

void ShapeBuilder::Reset(Vector2 scale, Vector2 offset) {
    scale_ = scale;
    offset_ = offset;
    parts_.clear();
    rejected_ = 0;
}

void ShapeBuilder::AddCircle(Vector2 centre, float radius) {
    // Written as a negated test so that a NaN radius is refused too. The smallest accepted radius
    // is 0.0025.
    if (!(radius >= kMinFeature * 0.5f)) {
        ++rejected_;
        return;
    }
    ShapePart& p = parts_.emplace_back();
    p.circle = true;
    p.points[0] = centre;
    p.radius = radius;
}

void ShapeBuilder::AddBox(Vector2 centre, Vector2 size) {
    // The absolute value keeps the corners counter-clockwise when one side of the size is
    // negative.
    const Vector2 h = glm::abs(size) * 0.5f;
    const Vector2 corners[4] = {centre + Vector2(-h.x, -h.y), centre + Vector2(h.x, -h.y),
                                centre + Vector2(h.x, h.y), centre + Vector2(-h.x, h.y)};
    AddConvex(corners);
}

void ShapeBuilder::AddConvex(std::span<const Vector2> points) {
    if (points.size() < 3 || points.size() > static_cast<size_t>(ShapePart::kMaxVertices) ||
        !IsSolidConvex(points, kMinFeature)) {
        ++rejected_;
        return;
    }
    ShapePart& p = parts_.emplace_back();
    p.count = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size(); ++i) p.points[i] = points[i];
}

}  // namespace engine
