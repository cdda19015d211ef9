#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

SL_REFLECT(CapsuleCollider2D) {
    t.Field("size", &CapsuleCollider2D::size);
    t.Field("direction", &CapsuleCollider2D::direction);
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& out) {
    builtSize_ = size;
    builtDirection_ = direction;
    const Vector2 centre = out.Map({0, 0});
    const Vector2 s = glm::abs(size * out.scale());
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float across = vertical ? s.x : s.y;
    const float along = vertical ? s.y : s.x;
    const float r = across * 0.5f;
    const float half = along * 0.5f - r;  // from the centre to each end circle's centre
    if (2 * half < ShapeBuilder::kMinFeature) {
        out.AddCircle(centre, r);
        return;
    }
    // Built of parts rather than one rounded polygon so that ray casts see the round ends.
    const Vector2 axis = vertical ? Vector2(0, 1) : Vector2(1, 0);
    out.AddBox(centre, vertical ? Vector2(across, 2 * half) : Vector2(2 * half, across));
    out.AddCircle(centre + axis * half, r);
    out.AddCircle(centre - axis * half, r);
}

}  // namespace engine
