#pragma once
// A polygon through `points` (object-local, either winding). A concave or large polygon
// is split into convex pieces; one whose edges cross is refused with a logged error
// naming the object, and then has no shape.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Collider2D {
    SL_COMPONENT(PolygonCollider2D, Collider2D)
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

protected:
    void BuildShapes(ShapeBuilder& out) override;
    bool ShapeChanged() const override { return points != builtPoints_; }

private:
    std::vector<Vector2> builtPoints_;
};

}  // namespace engine
