/*
 * Turns a size and an edge radius into physics shapes: one box for square corners, otherwise two
 * boxes and four circles.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

SL_REFLECT(BoxCollider2D) {
    t.Field("size", &BoxCollider2D::size);
    t.Field("edgeRadius", &BoxCollider2D::edgeRadius);
}

void BoxCollider2D::BuildShapes(ShapeBuilder& out) {
    builtSize_ = size;
    builtEdgeRadius_ = edgeRadius;
    const Vector2 centre = out.Map({0, 0});
    // A negative size or scale would give negative sides, so signs are dropped.
    const Vector2 s = glm::abs(size * out.scale());
    const float r = edgeRadius * out.radiusScale();
    if (r <= 0) {
        out.AddBox(centre, s);
        return;
    }
    // A rounded rectangle is two crossed boxes and a circle on each corner.
    out.AddBox(centre, {s.x + 2 * r, s.y});
    // Size 2 x 1 with radius 0.25, unscaled, gives boxes of 2.5 x 1 and 2 x 1.5.
    out.AddBox(centre, {s.x, s.y + 2 * r});
    const Vector2 h = s * 0.5f;
    for (Vector2 corner : {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)})
        out.AddCircle(centre + corner, r);
}

}  // namespace engine
