#pragma once
// LineDamage: makes a drawn line hurt framework objects. Every frame its object, which
// carries a 2D box collider, is laid over the line's first segment (from point 0 to point
// 1), `width` wide, so that the collision monitors find the framework collision states
// the line touches. Each of them loses `damagePerSecond` structural integrity per second
// of contact (in whole points, the fraction carried on), flashes while it survives, and
// its points go to player `playerIndex` when it is destroyed. The line itself is never
// used up; while it is not drawn (switched off, or fewer than two points) it hurts nothing.

#include "framework/salvex/framework/CollisionBase2D.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <cstdint>

namespace Quarnel::Salvex::Framework {

class LineDamage : public CollisionBase2D {
    SL_COMPONENT(LineDamage, CollisionBase2D)
public:
    // The line; none: the first line renderer on this object, else on its parent.
    engine::Ref<engine::LineRenderer> line;
    float damagePerSecond = 30;
    // Width of the strip that hurts, in world units.
    float width = 0.1f;
    // The player credited with what the line destroys; negative for none.
    int32_t playerIndex = -1;
    // Damage not yet dealt (below one point).
    float _carry = 0;

    void Awake() override;
    void Update() override;
    void OnCollision(CollisionBase2D& collision) override;
    void Validate(engine::DataChecker& check) const override;

private:
    // The whole points dealt to each object touched in this frame.
    int32_t DamageThisFrame();
    engine::Ref<engine::BoxCollider2D> box_;
    int64_t frame_ = -1;
    int32_t damage_ = 0;
};

}  // namespace Quarnel::Salvex::Framework
