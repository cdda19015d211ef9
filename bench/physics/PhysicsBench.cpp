// Trigger contacts per fixed step: 2,000 small circle-trigger bullets flying up through
// 200 box enemies, as in a busy wave. The bullets either move by their transforms, as the
// game's bullets do, or ride Kinematic rigid bodies with a velocity. Each iteration is one
// fixed step: moving the bullets, synchronising, the Box2D step and the trigger callbacks.

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace engine;

// Sits on each enemy, so that a trigger entry runs a real virtual callback whose cost is part of
// the measured step.
class HitCounter : public Behaviour {
    SL_COMPONENT(HitCounter, Behaviour)
public:
    int64_t hits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

constexpr float kDt = 0.02f;
// As the game's settings have it: bullets pass through each other.
constexpr int kEnemyLayer = 9, kBulletLayer = 10;
constexpr float kBulletSpeed = 12;
constexpr float kTop = 8, kBottom = -8;

struct Battlefield {
    // Declared before physics, which takes a reference to it: the world is built first and
    // destroyed last.
    World world;
    PhysicsSystem physics;
    std::vector<Transform*> bullets;
    std::vector<HitCounter*> enemies;
    uint32_t seed = 12345;

    Battlefield(int bulletCount, bool kinematic) : physics(world, Weightless()) {
        world.CreateScene("Bench", 0);
        PlaceEnemies();
        for (int i = 0; i < bulletCount; ++i) AddBullet(kinematic);
    }

    // Static because it is called from the constructor's initialiser list, before the later
    // members exist.
    static PhysicsSettings Weightless() {
        PhysicsSettings s;
        s.gravity = {0, 0};
        s.ignoredLayerPairs = {{kBulletLayer, kBulletLayer}, {kEnemyLayer, kEnemyLayer}};
        return s;
    }

    float Random(float lo, float hi) {
        // A linear congruential step whose unsigned overflow wraps harmlessly. The top 24 bits fit
        // a float exactly, and dividing by 2^24 gives a fraction below 1: a seed of 0x80000000
        // gives 0.5, the middle of the range. The fixed first seed repeats the same layout in
        // every run.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }

    void PlaceEnemies() {
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 20; ++col) {
                GameObject* go = GameObject::Create("Enemy");
                go->SetLayer(kEnemyLayer);
                // Columns run from x = -4.3 to 4.25 and rows from y = 0.5 to 6.8. With boxes 0.35
                // wide this leaves gaps of 0.1 across and 0.35 upwards, so a rising bullet keeps
                // entering and leaving triggers.
                go->transform()->SetPosition({-4.3f + 0.45f * col, 0.5f + 0.7f * row, 0});
                auto* box = go->AddComponent<BoxCollider2D>();
                box->size = {0.35f, 0.35f};
                box->isTrigger = true;
                enemies.push_back(go->AddComponent<HitCounter>());
            }
    }

    void AddBullet(bool kinematic) {
        GameObject* go = GameObject::Create("Bullet");
        go->SetLayer(kBulletLayer);
        go->transform()->SetPosition({Random(-4.5f, 4.5f), Random(kBottom, kTop), 0});
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = 0.08f;
        circle->isTrigger = true;
        if (kinematic) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->bodyType = RigidbodyType2D::Kinematic;
            rb->SetVelocity({0, kBulletSpeed});
        }
        bullets.push_back(go->transform());
    }

    void MoveBullets(bool byTransform) {
        for (Transform* t : bullets) {
            Vector3 p = t->position();
            p.y += byTransform ? kBulletSpeed * kDt : 0;
            // Subtracting the full height of 16 keeps the overshoot, so 8.1 becomes -7.9 and the
            // bullets stay evenly spread in time.
            if (p.y > kTop) p.y -= kTop - kBottom;
            // A kinematic bullet is moved by its body's velocity, so its transform is written only
            // when it has just wrapped. The exact comparison works because p.y is otherwise an
            // unchanged copy.
            if (byTransform || p.y != t->position().y) t->SetPosition(p);
        }
    }
};

void BM_TriggerContacts(benchmark::State& state) {
    const int bulletCount = static_cast<int>(state.range(0));
    const bool kinematic = state.range(1) != 0;
    Battlefield field(bulletCount, kinematic);
    for (int i = 0; i < 10; ++i) {  // the first steps build every body
        field.MoveBullets(!kinematic);
        field.physics.FixedStep(kDt);
    }
    int64_t enters = 0, exits = 0, touching = 0;
    for (auto _ : state) {
        field.MoveBullets(!kinematic);
        field.physics.FixedStep(kDt);
        // Read after each step, because the counts describe only the latest one. The sums are
        // divided by the iteration count when reported.
        const PhysicsSystem::StepCounts c = field.physics.lastStep();
        enters += c.enters;
        exits += c.exits;
        touching += c.touchingPairs;
    }
    const auto perStep = benchmark::Counter::kAvgIterations;
    state.counters["enters/step"] = benchmark::Counter(static_cast<double>(enters), perStep);
    state.counters["exits/step"] = benchmark::Counter(static_cast<double>(exits), perStep);
    state.counters["touching/step"] = benchmark::Counter(static_cast<double>(touching), perStep);
    state.counters["contacts/step"] = benchmark::Counter(static_cast<double>(enters + exits), perStep);
}

BENCHMARK(BM_TriggerContacts)
    ->ArgNames({"bullets", "kinematic"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

SL_REFLECT(HitCounter) {}

BENCHMARK_MAIN();
