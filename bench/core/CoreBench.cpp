// Frame cost of the behaviour loop, and the cost of copying and destroying templates.

#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Spinner : public Behaviour {
    SL_COMPONENT(Spinner, Behaviour)
public:
    float angle = 0;
    float speed = 90;
    void Update() override { angle += speed * Time::deltaTime(); }
};

class Payload : public Behaviour {
    SL_COMPONENT(Payload, Behaviour)
public:
    int hp = 30;
    float speed = 2;
    Ref<GameObject> muzzle;
};

}  // namespace

// Only speed is registered. angle is left out: it is running state that Update changes each frame.
SL_REFLECT(Spinner) { t.Field("speed", &Spinner::speed); }
SL_REFLECT(Payload) { t.Field("hp", &Payload::hp).Field("speed", &Payload::speed).Field("muzzle", &Payload::muzzle); }

// One frame with N active behaviours, each with a trivial Update.
static void BM_FrameWithBehaviours(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    // One step before timing, so that work done only on a first frame stays out of the
    // measurement.
    world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["behaviours"] = n;
    // The library multiplies n by the iterations, divides by the elapsed time and inverts the
    // result, which leaves time per behaviour: 10,000 behaviours in a 50 µs frame come to 5 ns
    // each.
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Instantiate + Destroy of a 20-object template (a root with 19 children, two behaviours each).
static void BM_InstantiateDestroy20(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    GameObject* proto = GameObject::CreateDetached("Enemy");
    // The root carries one behaviour and each child two, so a copy makes 1 + 19 * 2 = 39
    // behaviours.
    proto->AddComponent<Payload>();
    for (int i = 0; i < 19; ++i) {
        GameObject* c = GameObject::CreateDetached("Part");
        c->transform()->SetParent(proto->transform());
        // Points back at the root, so the template also holds references to one of its own
        // objects.
        c->AddComponent<Payload>()->muzzle = Ref<GameObject>(proto);
        c->AddComponent<Spinner>();
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(proto, Vector3(0, 0, 0), IdentityQuaternion());
        Destroy(copy);
        // Flushed inside the loop, so that the destruction is timed with the copy and destroyed
        // copies do not pile up.
        world.FlushDestroyed();
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(20.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateDestroy20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
