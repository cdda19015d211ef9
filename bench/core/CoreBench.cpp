// Frame cost of the behaviour loop, the cost of copying and destroying templates, and of
// reading scene files deep and wide.

#include "engine/core/World.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"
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

SL_REFLECT(Spinner) {
    t.Field("speed", &Spinner::speed);
}
SL_REFLECT(Payload) {
    t.Field("hp", &Payload::hp).Field("speed", &Payload::speed).Field("muzzle", &Payload::muzzle);
}

// One frame with N active behaviours, each with a trivial Update.
static void BM_FrameWithBehaviours(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["behaviours"] = n;
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// Reads a parsed scene document and binds its references; the cost per object should not
// grow with the size of the file.
void ReadScene(benchmark::State& state, const std::string& text, int objects) {
    World world;
    DataReport parseReport;
    const Json doc = *ParseJsonText(text, "bench.json", parseReport);
    for (auto _ : state) {
        DataReport report;
        Scene* scene = world.CreateScene("Read", 1, false);
        ObjectReader reader("bench.json", report, nullptr);
        reader.ReadScene(doc, scene);
        reader.ResolveReferences();
        if (!report.ok()) state.SkipWithError(report.issues().front().ToString().c_str());
        state.PauseTiming();
        world.UnloadScene(scene);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["ns_per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One chain of objects as deep as the argument, each with a reference to its parent.
static void BM_ReadDeepScene(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)", path = "#";
    for (int i = 0; i < depth; ++i) {
        path += (i ? "/" : "") + std::string("L");
        text += R"({"name": "L", "components": [{"type": "Payload", "muzzle": ")" + path +
                R"("}], "children": [)";
    }
    for (int i = 0; i < depth; ++i) text += "]}";
    ReadScene(state, text + "]}", depth);
}
BENCHMARK(BM_ReadDeepScene)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// As many root objects as the argument, each with a reference to the one before.
static void BM_ReadWideScene(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    std::string text = R"({"objects": [)";
    for (int i = 0; i < roots; ++i)
        text += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) +
                R"(", "components": [{"type": "Payload", "muzzle": "#O)" + std::to_string(i ? i - 1 : 0) +
                R"("}]})";
    ReadScene(state, text + "]}", roots);
}
BENCHMARK(BM_ReadWideScene)->Arg(100)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
