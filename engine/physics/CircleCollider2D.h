#pragma once
// A circle; a scaled object scales the radius by its larger scale axis.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
    SL_COMPONENT(CircleCollider2D, Collider2D)
public:
    float radius = 0.5f;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    bool ShapeChanged() const override { return radius != builtRadius_; }

private:
    float builtRadius_ = 0;
};

}  // namespace engine
