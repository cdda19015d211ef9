// The visual-only beam: a line from its fire point up to what it meets, or up to y = 9.

#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "ship/LaserRayCast.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;

// One beam goes through three states in turn: nothing overhead, a crate overhead, and a fire point
// turned away from that crate. Each state needs its own frame, because the line is read back after
// the step.
TEST(LaserRayCastTest, TheLineEndsOnWhatTheRayMeetsOrAtNine) {
    test::GameWorld gw;
    GameObject* beam = GameObject::Create("AimLine");
    // Kept inactive while it is put together, so the fire point is set and placed before the beam
    // first becomes active.
    beam->SetActive(false);
    beam->transform()->SetPosition({1, -4, 0});
    auto* line = beam->AddComponent<engine::LineRenderer>();
    GameObject* point = GameObject::Create("FirePoint");
    point->transform()->SetParent(beam->transform(), false);
    point->transform()->SetLocalPosition({0.5f, 0.5f, 0});
    beam->AddComponent<LaserRayCast>()->firePoint = engine::Ref<GameObject>(point);
    beam->SetActive(true);

    gw.Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(1.5f, -3.5f, 0));
    // On a miss the end takes the beam's own x of 1, not the fire point's 1.5.
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 9, 0)) << "nothing met: up to y = 9 above the beam";

    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({1.5f, 5, 0});
    // Two units high around y = 5, so the lower edge is at y = 4, straight above the fire point.
    crate->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    engine::LogCapture log;
    gw.Step();
    EXPECT_NEAR(glm::length(line->GetPosition(1) - Vector3(1.5f, 4, 0)), 0, 1e-4f) << "ends on the crate";
    EXPECT_TRUE(log.Contains("Crate"));

    point->transform()->SetRotation(engine::QuaternionFromEuler({0, 0, 90}));  // now aiming left
    gw.Step();
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 9, 0)) << "the ray follows the fire point's up axis";
}
