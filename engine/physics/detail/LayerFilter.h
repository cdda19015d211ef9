#pragma once
// Decides which fixtures may touch: never two colliders of one object or of one rigid
// body, and otherwise as the layer collision matrix says for the layers of their objects.

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/detail/Records.h"

#include <box2d/box2d.h>

namespace engine::physics_detail {

class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerMatrix& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const ColliderRecord* ra = RecordOf(a);
        const ColliderRecord* rb = RecordOf(b);
        if (ra->object == rb->object) return false;
        if (ra->attached && ra->attached == rb->attached) return false;
        return matrix_.Collides(ra->layer, rb->layer);
    }

private:
    const LayerMatrix& matrix_;
};

}  // namespace engine::physics_detail
