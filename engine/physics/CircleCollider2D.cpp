/*
 * Builds one circle at the mapped local origin and notes the radius used, for ShapeChanged() to
 * compare.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

SL_REFLECT(CircleCollider2D) {
    t.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::BuildShapes(ShapeBuilder& out) {
    builtRadius_ = radius;
    out.AddCircle(out.Map({0, 0}), radius * out.radiusScale());
}

}  // namespace engine
