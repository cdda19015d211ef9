#pragma once
// A visual-only beam: a line from its fire point up to whatever it meets, or to y = 9.

#include "engine/core/GameObject.h"

namespace engine {
class LineRenderer;
}

class LaserRayCast : public engine::Behaviour {
    SL_COMPONENT(LaserRayCast, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> firePoint;
    static constexpr float kRange = 16.f;
    static constexpr float kTopY = 9.f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};
