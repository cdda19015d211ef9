// Groups inside a wave: a cleared group removes itself and may bring on the next one.

#include "support/GameWorld.h"

#include "enemies/ChildCount.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::Ref;

// Each case builds a wave holding a sleeping follower B and a group A with two members, then
// destroys the members one by one. A must outlive the first loss and vanish after the second. B
// wakes just when startAnotherWave is set and otherObj refers to it, so the last two cases each
// drop one of these conditions.
TEST(ChildCountTest, AClearedGroupRemovesItselfAndActivatesItsFollowerWhenAsked) {
    struct Case {
        bool startAnotherWave, hasFollower, activated;
    };
    const std::vector<Case> cases = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        test::GameWorld gw;
        GameObject* wave = GameObject::Create("Wave");
        GameObject* next = GameObject::Create("B");
        next->transform()->SetParent(wave->transform());
        next->SetActive(false);
        GameObject* group = GameObject::Create("A");
        group->transform()->SetParent(wave->transform());
        // Stays inactive until the fields and both members are in place, so ChildCount does not
        // start on a group without children.
        group->SetActive(false);
        auto* count = group->AddComponent<ChildCount>();
        count->startAnotherWave = c.startAnotherWave;
        if (c.hasFollower) count->otherObj = Ref<GameObject>(next);
        std::vector<GameObject*> members;
        for (int i = 0; i < 2; ++i) {
            members.push_back(GameObject::Create("Foe"));
            members.back()->transform()->SetParent(group->transform());
        }
        group->SetActive(true);
        const Ref<GameObject> a(group);

        gw.Step(3);
        engine::Destroy(members[0]);
        gw.Step(3);
        EXPECT_TRUE(a) << "one member left";
        EXPECT_FALSE(next->activeSelf());
        engine::Destroy(members[1]);
        gw.Step(3);
        EXPECT_FALSE(a) << "cleared: the group removes itself";
        EXPECT_EQ(next->activeSelf(), c.activated)
            << "startAnotherWave " << c.startAnotherWave << " follower " << c.hasFollower;
        // B is the one child left: it counts even while inactive.
        EXPECT_EQ(wave->transform()->childCount(), 1);
    }
}
