/*
 * Maps the collider's points into the pose frame, splits them into convex pieces and hands each
 * one to the builder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonMath.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

SL_REFLECT(PolygonCollider2D) {
    t.Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& out) {
    // Stored before the split can fail, so ShapeChanged does not keep reporting a refused polygon
    // whose points stay the same.
    builtPoints_ = points;
    std::vector<Vector2> mapped;
    mapped.reserve(points.size());
    for (Vector2 p : points) mapped.push_back(out.Map(p));
    std::vector<std::vector<Vector2>> pieces;
    std::string error;
    if (!SplitIntoConvex(mapped, ShapePart::kMaxVertices, pieces, error)) {
        Log::Error("PolygonCollider2D on '{}' has no shape: {}", name(), error);
        return;
    }
    for (const auto& piece : pieces) out.AddConvex(piece);
}

}  // namespace engine
