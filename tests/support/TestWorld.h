#pragma once
// A world stepped by hand with a fixed frame delta, for tests.

#include "engine/core/World.h"

namespace test {

class TestWorld {
public:
    explicit TestWorld(float dt = 1.f / 60.f) : dt_(dt) { scene_ = world_.CreateScene("Test", 0); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_.Step(dt_);
    }
    // Steps until `seconds` of unscaled time have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / dt_ + 0.5f);
        Step(frames);
    }
    engine::World& world() { return world_; }
    engine::Scene* scene() { return scene_; }
    float dt() const { return dt_; }

private:
    float dt_;
    engine::World world_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace test
