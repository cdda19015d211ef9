#pragma once
// A capsule filling a `size` rectangle: round at the two ends along `direction`. When the
// rectangle is no longer than it is wide, the capsule is a circle as wide as the rectangle.

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D final : public Collider2D {
    SL_COMPONENT(CapsuleCollider2D, Collider2D)
public:
    Vector2 size{0.5f, 1.f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    bool ShapeChanged() const override { return size != builtSize_ || direction != builtDirection_; }

private:
    Vector2 builtSize_{0, 0};
    CapsuleDirection2D builtDirection_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine

SL_ENUM(engine::CapsuleDirection2D, {"Vertical", 0}, {"Horizontal", 1})
