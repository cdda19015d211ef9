// Lasers: 200 laser spawners locking among 500 laser targets.
// - the search alone: 200 GetClosest calls, each locking its choice so that the next
//   one skips it (the targets are unlocked again between iterations);
// - whole frames: 200 spawners firing every frame with one-frame beams, so that each
//   frame 200 beams are made, lock, expire (dealing damage) and go.

#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/Laser.h"
#include "framework/salvex/framework/LaserSpawner.h"
#include "framework/salvex/framework/LaserTarget.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;
namespace S = Quarnel::Salvex::Framework;

// Sets up guns below a crowd of targets and times either the search for a target or the whole life
// of the beams. The search benchmark calls GetClosest for one gun after another and never steps
// the world, while the frame benchmark leaves everything to World::Step. Targets are found through
// static lists on LaserTarget, so one field must be gone before the next is built. The vectors
// only point at components of objects in the world.
struct LaserField {
    World world;
    std::vector<S::LaserSpawner*> guns;
    std::vector<S::LaserTarget*> targets;

    LaserField() {
        world.CreateScene("Bench", 0);
        Random::InitState(7);
        for (int i = 0; i < 500; ++i) {
            GameObject* go = GameObject::Create("Target");
            go->transform()->SetPosition({Random::Range(-4.5f, 4.5f), Random::Range(0.f, 8.f), 0});
            go->SetActive(false);
            auto* state = go->AddComponent<S::CollisionState>();
            // Targets must outlast the run: one that loses 1 point a frame lasts at least
            // 1,000,000 frames.
            state->_structuralIntegrity = Random::Range(1000000, 2000000);
            state->generateBoxCollider = false;
            targets.push_back(go->AddComponent<S::LaserTarget>());
            go->SetActive(true);
        }
        GameObject* beam = GameObject::CreateDetached("Laser");
        auto* laser = beam->AddComponent<S::Laser>();
        GameObject* body = GameObject::CreateDetached("Body");
        body->transform()->SetParent(beam->transform(), false);
        laser->beam = body->AddComponent<SpriteRenderer>();
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("Gun");
            go->transform()->SetPosition({Random::Range(-3.5f, 3.5f), -7, 0});
            go->SetActive(false);
            auto* gun = go->AddComponent<S::LaserSpawner>();
            gun->prefab = beam;
            gun->timer.delay = 0;
            // That is 0.025 s, longer than one frame of 0.0167 s and shorter than two.
            gun->ttl = 1.5f / 60;  // each beam lives into the next frame
            gun->damage = 1;
            guns.push_back(gun);
            go->SetActive(true);
        }
    }
    // Both lists are static, so they are emptied before the world destroys the targets they refer
    // to.
    ~LaserField() {
        S::LaserTarget::list.clear();
        S::LaserTarget::_targets.clear();
    }
};

void BM_LaserSearch_200LasersLockingAmong500Targets(benchmark::State& state) {
    LaserField field;
    for (S::LaserSpawner* gun : field.guns) gun->SetEnabled(false);
    std::vector<S::IScoreBase*> locked;
    // Room for one lock per gun, so push_back does not allocate in the timed loop; clear() keeps
    // the capacity.
    locked.reserve(200);
    for (auto _ : state) {
        for (S::LaserSpawner* gun : field.guns) {
            S::LaserTarget* t = S::LaserTarget::GetClosest(0, gun->gameObject(), 0);
            if (!t) continue;
            t->scoreBase->SetIsTargeted(gun->gameObject());
            locked.push_back(t->scoreBase.get());
        }
        benchmark::DoNotOptimize(locked.data());
        // Unlocking is timed too. Without it the 500 targets would run out in the third iteration,
        // after 200 and 400 locks.
        for (S::IScoreBase* s : locked) s->SetIsTargeted(nullptr);
        locked.clear();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LaserSearch_200LasersLockingAmong500Targets)->Unit(benchmark::kMicrosecond);

void BM_Frame_200LasersFiringAt500Targets(benchmark::State& state) {
    LaserField field;
    // The first step is kept out of the timing, as it also carries the start of the guns and
    // targets.
    field.world.Step(1.f / 60);
    for (auto _ : state) field.world.Step(1.f / 60);
    // A snapshot after the last frame, not a total: it shows whether beams were still being fired
    // when timing ended.
    size_t beams = 0;
    for (S::Laser* l : FindObjectsOfType<S::Laser>()) beams += l->gameObject()->activeInHierarchy() ? 1 : 0;
    state.counters["beams"] = static_cast<double>(beams);
}
BENCHMARK(BM_Frame_200LasersFiringAt500Targets)->Unit(benchmark::kMicrosecond);

}  // namespace
