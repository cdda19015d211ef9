// The two movement scripts over time: a circle in the parent's x-z plane by game time, and
// a spin about an axis of the object's own at turns per second, scaled by SetSpeedOption,
// reversed at random on enabling, none for a zero axis.

#include "framework/bosses/BossWorld.h"

#include "framework/bosses/CircleMovement.h"
#include "framework/bosses/Rotator.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace C = Corvane;
using engine::GameObject;
using engine::Vector3;

namespace {

TEST(MovementScriptsTest, CircleMovementSwingsAlongXByGameTime) {
    test::BossWorld bw;
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetPosition({1, 2, 0});
    GameObject* go = GameObject::Create("Circler");
    go->transform()->SetParent(root->transform(), false);
    auto* c = go->AddComponent<C::CircleMovement>();
    c->radius = 2;
    c->rate = 3;
    for (int f = 0; f < 4; ++f) {
        bw.Step(7);
        const float t = engine::Time::time();
        const Vector3 p = go->transform()->localPosition();
        EXPECT_NEAR(p.x, 2 * std::cos(t * 3), 1e-4);
        EXPECT_EQ(p.y, 0);
        EXPECT_NEAR(p.z, 2 * std::sin(t * 3), 1e-4);
    }
    EXPECT_NEAR(go->transform()->position().y, 2, 1e-5) << "on the screen it only swings along x";
}

Vector3 Turned(const GameObject* go) {
    return go->transform()->localRotation() * Vector3(1, 0, 0);
}

TEST(MovementScriptsTest, ARotatorTurnsAboutItsAxisAtItsTurnsPerSecondScaledBySetSpeedOption) {
    test::BossWorld bw;
    GameObject* go = GameObject::Create("Spinner");
    auto* r = go->AddComponent<C::Rotator>();
    r->axis = {0, 0, 1};
    r->turnSpeed = 0.25f;
    bw.Step(60);  // a quarter turn about z: +x turns to +y
    EXPECT_NEAR(Turned(go).x, 0, 1e-3);
    EXPECT_NEAR(Turned(go).y, 1, 1e-3);
    r->SetSpeedOption(2);
    EXPECT_FLOAT_EQ(r->turnSpeed, 0.5f);
    bw.Step(60);  // half a turn more: +y to -y
    EXPECT_NEAR(Turned(go).y, -1, 1e-3);

    r->axis = {0, 0, 0};
    const engine::Quaternion before = go->transform()->localRotation();
    bw.Step(5);
    EXPECT_EQ(go->transform()->localRotation(), before) << "a zero axis turns nothing (and makes no NaN)";
}

TEST(MovementScriptsTest, ARandomAxisIsReversedOnAboutHalfTheEnablings) {
    test::BossWorld bw;
    GameObject* go = GameObject::Create("Spinner");
    auto* r = go->AddComponent<C::Rotator>();
    r->randomAxis = true;
    int flips = 0;
    Vector3 axis = r->axis;
    for (int i = 0; i < 200; ++i) {
        go->SetActive(false);
        go->SetActive(true);
        if (r->axis != axis) ++flips;
        axis = r->axis;
        ASSERT_EQ(std::fabs(axis.y), 1);
    }
    EXPECT_GT(flips, 70);
    EXPECT_LT(flips, 130);
}

}  // namespace
