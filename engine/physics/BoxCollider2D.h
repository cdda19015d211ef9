#pragma once
// A rectangle, optionally with rounded corners that grow it by `edgeRadius` on every side.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
    SL_COMPONENT(BoxCollider2D, Collider2D)
public:
    Vector2 size{1, 1};
    float edgeRadius = 0;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    bool ShapeChanged() const override { return size != builtSize_ || edgeRadius != builtEdgeRadius_; }

private:
    Vector2 builtSize_{0, 0};
    float builtEdgeRadius_ = 0;
};

}  // namespace engine
