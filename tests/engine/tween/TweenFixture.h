#pragma once
// A hand-stepped world with a tween system, at 64 frames per second so that frame
// times add up exactly.

#include "support/TestWorld.h"

#include "engine/core/Tintable.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

namespace test {

// A coloured component, standing in for a sprite renderer.
class FakeTint : public engine::Behaviour, public engine::Tintable {
    SL_COMPONENT(FakeTint, engine::Behaviour)
public:
    engine::Color color = engine::Color::White();
    engine::Color tint() const override { return color; }
    void SetTint(const engine::Color& c) override { color = c; }
};

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 64.f;
    TweenFixture() { tw.world().AddSystem(&tweens); }

    engine::GameObject* Make(const char* name, const engine::Vector3& position = {0, 0, 0}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go;
    }
    void Run(float seconds) { tw.Run(seconds); }
    void Step(int frames = 1) { tw.Step(frames); }

    TestWorld tw{kDt};
    engine::TweenSystem tweens;
};

}  // namespace test
