// The physics system's own life: taking up a scene that was there before it, and ending
// before or after its world.

#include "PhysicsTestSupport.h"

#include <memory>

namespace physics_test {
namespace {

struct Pair {
    TriggerLog* log;
    GameObject* late;
};

// A trigger box with a log, and an inactive trigger circle on top of it.
Pair BuildOverlappingPair() {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* log = a->AddComponent<TriggerLog>();
    GameObject* b = GameObject::Create("B");
    b->SetActive(false);
    b->AddComponent<CircleCollider2D>()->isTrigger = true;
    return {log, b};
}

TEST(PhysicsSystemLife, SystemCreatedAfterTheSceneTakesUpItsColliders) {
    test::TestWorld tw(0.02f);
    const Pair pair = BuildOverlappingPair();
    PhysicsSystem physics(tw.world());
    EXPECT_EQ(PhysicsSystem::Current(), &physics);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0})) << "the box made before the system is found";
    tw.Step();
    EXPECT_TRUE(pair.log->events.empty());

    pair.late->SetActive(true);
    tw.Step();
    EXPECT_EQ(pair.log->Names(), std::vector<std::string>{"+B"});
}

TEST(PhysicsSystemLife, WorldMayEndBeforeOrAfterItsPhysics) {
    {
        test::TestWorld tw(0.02f);
        PhysicsSystem physics(tw.world());
        BuildOverlappingPair().late->SetActive(true);
        tw.Step();
    }
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);

    std::unique_ptr<PhysicsSystem> physics;
    {
        test::TestWorld tw(0.02f);
        physics = std::make_unique<PhysicsSystem>(tw.world());
        BuildOverlappingPair().late->SetActive(true);
        tw.Step();
    }
    // Every collider went with the world; the system lets go of their bodies.
    physics->SyncAll();
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}, 10, kAllLayers, {}));
    physics.reset();
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);
}

}  // namespace
}  // namespace physics_test
