// A drawn line that hurts: the framework collision states it touches lose integrity at its
// rate per second, the one destroyed credits its points to the line's player, and the line
// goes on hurting the next one; what lies beside it, what is indestructible and a line that
// is not drawn are left alone.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/LineDamage.h"
#include "framework/salvex/framework/Messenger.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class LineDamageTest : public ::testing::Test {
protected:
    LineDamageTest() {
        fw.game().AddCamera();
        messenger = GameObject::Create("Messenger")->AddComponent<S::Messenger>();
        GameObject* monitor = GameObject::Create("Monitor");
        monitor->SetActive(false);
        auto* m = monitor->AddComponent<S::CollisionMonitor2D>();
        m->group1 = "PlayerBullet";
        m->group2 = "Enemy";
        monitor->SetActive(true);

        // A beam as the game draws it: a line up the screen from its object, rotated so
        // that its forward axis points up; the strip is a child of it.
        beam = GameObject::Create("Beam");
        beam->transform()->SetPosition({0, -5, 0});
        beam->transform()->SetEulerAngles({-90, 0, 0});
        line = beam->AddComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        line->SetPosition(0, {0, -5, 0});
        line->SetPosition(1, {0, 5, 0});
        GameObject* strip = GameObject::Create("Damage");
        strip->transform()->SetParent(beam->transform(), false);
        strip->SetActive(false);
        strip->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        damage = strip->AddComponent<S::LineDamage>();
        damage->group = "PlayerBullet";
        damage->playerIndex = 0;
        strip->SetActive(true);
    }

    S::CollisionState* Enemy(Vector3 at, int integrity, bool indestructible = false) {
        GameObject* go = GameObject::Create("Enemy");
        go->transform()->SetPosition(at);
        go->SetActive(false);
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
        auto* s = go->AddComponent<S::CollisionState>();
        s->_structuralIntegrity = integrity;
        s->_indestructible = indestructible;
        go->SetActive(true);
        return s;
    }
    int Score() { return F::PlayerData::Get(0)->scoreboard; }

    test::FrameworkWorld fw;
    S::Messenger* messenger = nullptr;
    GameObject* beam = nullptr;
    engine::LineRenderer* line = nullptr;
    S::LineDamage* damage = nullptr;
};

TEST_F(LineDamageTest, WhatTheLineTouchesLosesItsRateAndTheKillIsCredited) {
    EXPECT_EQ(damage->line.get(), line) << "the parent's line by default";
    S::CollisionState* first = Enemy({0, 2, 0}, 4);
    Ref<GameObject> firstObject = first->gameObject();
    S::CollisionState* beside = Enemy({1.5f, 2, 0}, 4);
    S::CollisionState* wall = Enemy({0, 3, 0}, 4, true);
    const int score = Score();

    fw.Step(4);  // 30 per second at 60 frames: a point every second frame
    EXPECT_EQ(first->structuralIntegrity(), 2);
    EXPECT_EQ(beside->structuralIntegrity(), 4) << "beside the line";
    EXPECT_EQ(wall->structuralIntegrity(), 4) << "indestructible";
    EXPECT_EQ(Score(), score);
    fw.Step(4);
    EXPECT_FALSE(firstObject) << "destroyed after 8 frames, 4 points";
    EXPECT_EQ(Score(), score + 40) << "its points to the line's player";

    // Never used up: the next one on the line goes the same way.
    S::CollisionState* second = Enemy({0, -1, 0}, 2);
    Ref<GameObject> secondObject = second->gameObject();
    fw.Step(5);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Score(), score + 60);
    EXPECT_TRUE(damage->gameObject()) << "the line stays";
}

TEST_F(LineDamageTest, TheStripFollowsTheLineAndAnUndrawnLineHurtsNothing) {
    S::CollisionState* target = Enemy({2, 0, 0}, 100);
    fw.Step(4);
    EXPECT_EQ(target->structuralIntegrity(), 100) << "off the line";
    line->SetPosition(1, {4, 5, 0});  // the line swings to pass (2, 0)
    fw.Step(4);
    EXPECT_EQ(target->structuralIntegrity(), 98);
    line->SetPosition(1, {2, -0.5f, 0});  // it now ends short of the target
    fw.Step(4);
    EXPECT_EQ(target->structuralIntegrity(), 98) << "nothing beyond its end";
    line->SetPosition(1, {4, 5, 0});
    line->SetEnabled(false);
    fw.Step(4);
    EXPECT_EQ(target->structuralIntegrity(), 98) << "switched off";
    line->SetEnabled(true);
    fw.Step(4);
    EXPECT_EQ(target->structuralIntegrity(), 96);
}

}  // namespace
