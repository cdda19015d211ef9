// The level's progress: planned spawns and tracked objects counted in, taken off as
// they go; reset only by the first spawner or counter of a new level.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/ProgressCounter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;

namespace fwtest {
// A spawner with progress tracking on: plans `count` spawns when created and spawns them
// on request, as the framework's spawners do.
class TrackingSpawner : public F::SpawnerBase {
    SL_COMPONENT(TrackingSpawner, F::SpawnerBase)
public:
    // Awake reads this, so it must be set before the object first becomes active; Spawner() below
    // takes care of that.
    int count = 10;
    void Awake() override {
        F::SpawnerBase::Awake();
        CountPlannedSpawns(count);
    }
    // The new enemy doesn't raise the progress, since Awake has already counted it as planned.
    // Tracking it gives it the counter that takes one off when the enemy goes.
    GameObject* SpawnOne() {
        GameObject* enemy = GameObject::Create("Enemy");
        TrackSpawn(enemy);
        return enemy;
    }
    // Tracks an object that already has its counter, to show that a repeat adds no second one.
    void TrackSpawnAgain(GameObject* spawned) { TrackSpawn(spawned); }
};
}  // namespace fwtest

SL_REFLECT(fwtest::TrackingSpawner) {}

namespace {
fwtest::TrackingSpawner* Spawner(int count) {
    GameObject* go = GameObject::Create("Spawner");
    // Keeping the object inactive holds Awake back until the count is set. On an active object
    // Awake would run inside AddComponent and plan the default 10.
    go->SetActive(false);
    auto* s = go->AddComponent<fwtest::TrackingSpawner>();
    s->count = count;
    go->SetActive(true);
    return s;
}
}  // namespace

TEST(ProgressTest, SpawnsAreCountedInAndDestroyedEnemiesTakenOff) {
    test::FrameworkWorld fw;
    F::GameData::progress = 7;  // left over from a previous level
    F::GameData::progressScale = 9;
    fwtest::TrackingSpawner* spawner = Spawner(10);
    // A reset followed by 10 planned spawns gives 10; without the reset the leftover 7 would make
    // it 17.
    EXPECT_EQ(F::GameData::progress, 10);
    EXPECT_EQ(F::GameData::progressScale, 10);
    EXPECT_EQ(F::SpawnerBase::spawners, 1);
    EXPECT_EQ(F::SpawnerBase::ProgressCounter::resetCounter, 1);

    std::vector<GameObject*> enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(spawner->SpawnOne());
    spawner->TrackSpawnAgain(enemies[0]);
    EXPECT_EQ(enemies[0]->GetComponents<F::SpawnerBase::ProgressCounter>().size(), 1u) << "one counter each";
    engine::Destroy(enemies[0]);
    engine::Destroy(enemies[1]);
    // Destroy only takes effect at the end of the frame, so the progress is read after a step: 10
    // planned less 2 destroyed is 8.
    fw.Step();
    EXPECT_EQ(F::GameData::progress, 8);
    // The scale is the total ever counted in and does not shrink as enemies go, so progress over
    // scale is the share still left.
    EXPECT_EQ(F::GameData::progressScale, 10);
    // No step is needed here: deactivation takes the enemy off at once, from 8 to 7.
    enemies[2]->SetActive(false);
    EXPECT_EQ(F::GameData::progress, 7) << "deactivated counts as dealt with";

    // A second spawner while the first is enabled adds without resetting.
    Spawner(5);
    // The 7 still open plus 5 new ones make 12, while the scale grows from 10 to 15.
    EXPECT_EQ(F::GameData::progress, 12);
    EXPECT_EQ(F::GameData::progressScale, 15);
    EXPECT_EQ(F::SpawnerBase::spawners, 2);
}

TEST(ProgressTest, ANewLevelResetsOnceEverySpawnerAndCounterOfTheLastOneIsGone) {
    test::FrameworkWorld fw;
    fwtest::TrackingSpawner* first = Spawner(4);
    GameObject* gate = GameObject::Create("Gate");
    gate->AddComponent<F::ProgressCounter>();
    // Four planned spawns plus one for the gate, which counts itself as soon as it is added.
    EXPECT_EQ(F::GameData::progress, 5);
    // Deactivating the spawner leaves its 4 planned spawns in the progress, so the next spawner
    // makes it 5 + 3 = 8. A reset would have left 3.
    first->gameObject()->SetActive(false);
    Spawner(3);
    EXPECT_EQ(F::GameData::progress, 8) << "the gate still counts: no reset";

    for (auto* s : engine::FindObjectsOfType<fwtest::TrackingSpawner>()) engine::Destroy(s->gameObject());
    engine::Destroy(gate);
    // The objects are only gone after this step. It has to come before the next spawner, which
    // starts from zero only once resetCounter is back at 0.
    fw.Step();
    EXPECT_EQ(F::SpawnerBase::ProgressCounter::resetCounter, 0);
    Spawner(6);
    EXPECT_EQ(F::GameData::progress, 6) << "reset, then counted";
    EXPECT_EQ(F::GameData::progressScale, 6);
}

TEST(ProgressTest, AStandAloneCounterCountsItselfUnlessASpawnersCounterIsThere) {
    test::FrameworkWorld fw;
    GameObject* gate = GameObject::Create("Gate");
    auto* counter = gate->AddComponent<F::ProgressCounter>();
    EXPECT_EQ(F::GameData::progress, 1);
    EXPECT_EQ(F::SpawnerBase::ProgressCounter::resetCounter, 1);
    counter->SetEnabled(false);
    // Off and on again leaves the progress at 1 but raises the scale to 2. It also shows that
    // re-enabling does not reset, as the scale would then be 1.
    counter->SetEnabled(true);
    EXPECT_EQ(F::GameData::progress, 1);
    EXPECT_EQ(F::GameData::progressScale, 2) << "counted into the scale twice";

    // Both kinds on one object: counted once, by the spawner's.
    GameObject* enemy = GameObject::Create("Enemy");
    // Inactive while both components are added, so that each finds the other in place when the
    // object is switched on.
    enemy->SetActive(false);
    enemy->AddComponent<F::SpawnerBase::ProgressCounter>();
    enemy->AddComponent<F::ProgressCounter>();
    enemy->SetActive(true);
    // The 1 is still the gate's. A spawner's counter adds nothing when enabled, because its
    // spawner has counted the spawn already, and the stand-alone counter stands back for it.
    EXPECT_EQ(F::GameData::progress, 1);
    EXPECT_EQ(F::SpawnerBase::ProgressCounter::resetCounter, 1);
    // The stand-alone counter keeps a reference to the spawner's counter it found on the same
    // object.
    EXPECT_EQ(enemy->GetComponent<F::ProgressCounter>()->_progressCounter.get(),
              enemy->GetComponent<F::SpawnerBase::ProgressCounter>());
    engine::Destroy(enemy);
    fw.Step();
    // Only one is taken off although the enemy carried two counters; if both subtracted, the
    // progress would be -1.
    EXPECT_EQ(F::GameData::progress, 0);
    EXPECT_EQ(F::SpawnerBase::ProgressCounter::resetCounter, 1);
}

TEST(ProgressTest, ANegativeSpawnCountCountsNothing) {
    test::FrameworkWorld fw;
    // Created before the spawner, since the warning is logged while the spawner wakes.
    engine::LogCapture log;
    Spawner(-3);
    EXPECT_EQ(F::GameData::progress, 0);
    EXPECT_TRUE(log.Contains("a spawn count of -3 counts nothing", engine::LogLevel::Warning));
}
