// The combat framework's hot paths, one frame each:
// - the collision monitor's pass over 2,000 bullets against 200 enemies, with the plain
//   all-pairs loop over the same members beside it (both count the same contacts);
// - 3,000 live particles living one frame;
// - 500 enemies steering in each of the four modes.

#include "framework/particles/Emitter.h"
#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/EnemyAI.h"
#include "framework/tindral/framework/PlayersGroup.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace engine;
namespace S = Quarnel::Salvex::Framework;

// Builds fields of bullets, enemies, particles or steering ships in a World and times single
// passes or frames over them. Battlefield puts its members into the monitor's static groups, and
// both the monitor's pass and the plain loop work on those groups, so the one static count here
// can measure either. The count and the static lists outlive a benchmark: the count is reset
// before each use, and the lists are emptied before the World that filled them goes. The two
// passes are compared only in the monitor's benchmark, before its timing.
class ContactCounter : public S::CollisionBase2D {
    SL_COMPONENT(ContactCounter, S::CollisionBase2D)
public:
    static inline int64_t contacts = 0;
    void OnCollision(S::CollisionBase2D&) override { ++contacts; }
};

// The world is declared before the physics system, which is built on a reference to it, so the
// physics system is destroyed first.
struct Battlefield {
    World world;
    std::unique_ptr<PhysicsSystem> physics;
    S::CollisionMonitor2D* monitor = nullptr;

    Battlefield() {
        world.CreateScene("Bench", 0);
        physics = std::make_unique<PhysicsSystem>(world);
        // The fixed seed gives each Battlefield the same positions, so both passes are timed on
        // the same contacts.
        Random::InitState(99);
        for (int i = 0; i < 200; ++i)
            Member("Enemy", {Random::Range(-4.f, 4.f), Random::Range(0.f, 8.f)}, false);
        for (int i = 0; i < 2000; ++i)
            Member("Bullet", {Random::Range(-4.5f, 4.5f), Random::Range(-8.f, 8.f)}, true);
        monitor = GameObject::Create("Monitor")->AddComponent<S::CollisionMonitor2D>();
        monitor->group1 = "Bullet";
        monitor->group2 = "Enemy";
    }
    // The groups are static and outlive the field. Emptying them before the world is destroyed
    // keeps the next Battlefield from finding this one's members.
    ~Battlefield() {
        for (auto& g : S::CollisionMonitor2D::list) g->list.clear();
    }

    void Member(const std::string& group, Vector2 at, bool bullet) {
        GameObject* go = GameObject::Create(group);
        go->transform()->SetPosition({at.x, at.y, 0});
        if (bullet)
            go->AddComponent<CircleCollider2D>()->radius = 0.08f;
        else
            go->AddComponent<BoxCollider2D>()->size = {0.9f, 0.7f};
        // The object is inactive while the counter is added, so its group name and collider are in
        // place before it is activated.
        go->SetActive(false);
        go->AddComponent<ContactCounter>()->group = group;
        go->SetActive(true);
    }

    // The plain double loop of the monitor's pass, over the same members.
    void AllPairs() const {
        // Both lists are copied, so a handler that changed a group would not disturb the loops.
        // The copying is part of the timed pass.
        const auto first = S::CollisionMonitor2D::Get("Bullet")->list;
        const auto second = S::CollisionMonitor2D::Get("Enemy")->list;
        for (const auto& a : first) {
            if (!a || !a->IsValidMember()) continue;
            for (const auto& b : second) {
                if (!b || !b->IsValidMember()) continue;
                // At most 2,000 × 200 = 400,000 pairs are tested. Only the bullet's handler is
                // called, so a touching pair adds one to the count, not two.
                if (S::CollisionMonitor2D::_Check(a->colliders, b->colliders)) a->OnCollision(*b);
            }
        }
    }
};

// Both passes over the same field count the same contacts, or the benchmark stops.
void CheckSameAnswers(Battlefield& field) {
    ContactCounter::contacts = 0;
    field.monitor->_Check();
    const int64_t pruned = ContactCounter::contacts;
    ContactCounter::contacts = 0;
    field.AllPairs();
    // Equal counts are not enough: two passes that find nothing would agree at 0, so at least one
    // contact is required.
    if (pruned == ContactCounter::contacts && pruned > 0) return;
    std::fprintf(stderr, "monitor found %lld contacts, the plain loop %lld\n", (long long)pruned,
                 (long long)ContactCounter::contacts);
    std::abort();
}

void BM_MonitorPass_2000BulletsAgainst200Enemies(benchmark::State& state) {
    Battlefield f;
    CheckSameAnswers(f);
    // The check leaves the plain loop's count behind, which would otherwise raise the average per
    // pass.
    ContactCounter::contacts = 0;
    for (auto _ : state) f.monitor->_Check();
    state.counters["contacts/pass"] = double(ContactCounter::contacts) / state.iterations();
}
BENCHMARK(BM_MonitorPass_2000BulletsAgainst200Enemies)->Unit(benchmark::kMicrosecond);

void BM_PlainAllPairs_2000BulletsAgainst200Enemies(benchmark::State& state) {
    Battlefield f;
    ContactCounter::contacts = 0;
    for (auto _ : state) f.AllPairs();
    state.counters["contacts/pass"] = double(ContactCounter::contacts) / state.iterations();
}
BENCHMARK(BM_PlainAllPairs_2000BulletsAgainst200Enemies)->Unit(benchmark::kMillisecond);

std::shared_ptr<Sprite> SparkSprite() {
    auto s = std::make_shared<Sprite>();
    s->name = "spark";
    s->rect = {0, 0, 16, 16};
    return s;
}

void BM_Frame_3000LiveParticles(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    auto* emitter = GameObject::Create("Emitter")->AddComponent<Quarnel::ParticleSystem::Emitter>();
    emitter->sprite = {SparkSprite(), ""};
    emitter->initialize = 3000;
    emitter->particles = "3000";
    emitter->ttl = "1000";
    emitter->speed = "0.1,1";
    emitter->spin = "-90,90";
    emitter->friction = "0.5";
    emitter->Play({0, 0, 0}, nullptr, 1, 0);
    int live = 0;
    // Counted once before timing, so the counter tells how many particles the run starts with, not
    // how many are left.
    for (const auto& p : emitter->_pool) live += p->activeInHierarchy();
    for (auto _ : state) world.Step(1.f / 60);
    state.counters["live"] = live;
    // The emitter list is static, so it is emptied before the world and its emitter go.
    Quarnel::ParticleSystem::Emitter::_emitters.clear();
}
BENCHMARK(BM_Frame_3000LiveParticles)->Unit(benchmark::kMicrosecond);

void BM_Frame_500EnemyAI(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    GameObject::Create("Player")->AddComponent<Quarnel::Tindral::Framework::PlayersGroup>();
    Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Enemy");
        go->transform()->SetPosition({Random::Range(-4.f, 4.f), Random::Range(-8.f, 8.f), 0});
        go->AddComponent<S::EnemyAI>()->mode = static_cast<S::EnemyAI::Mode>(state.range(0));
    }
    for (auto _ : state) world.Step(1.f / 60);
    // The static list would otherwise keep entries of a world about to be destroyed. The flag
    // makes the next lookup rebuild it.
    Quarnel::Tindral::Framework::PlayersGroup::_list.clear();
    Quarnel::Tindral::Framework::PlayersGroup::_update = true;
}
BENCHMARK(BM_Frame_500EnemyAI)
    ->ArgName("mode")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

SL_REFLECT(ContactCounter) {}

BENCHMARK_MAIN();
