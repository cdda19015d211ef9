// The object pool against Instantiate + Destroy for a 20-object template, and registry
// lookups among 1,000 members.

#include "framework/tindral/framework/GameObjectPooler.h"
#include "framework/tindral/framework/PlayersGroup.h"
#include "framework/tindral/framework/Register.h"

#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;
namespace F = Quarnel::Tindral::Framework;

namespace {

class Payload : public Behaviour {
    SL_COMPONENT(Payload, Behaviour)
public:
    int hp = 30;
    float speed = 2;
    Ref<GameObject> muzzle;
};

// A root with 19 children, two behaviours on each child.
GameObject* Template20() {
    GameObject* proto = GameObject::CreateDetached("Enemy");
    proto->AddComponent<Payload>();
    for (int i = 0; i < 19; ++i) {
        GameObject* c = GameObject::CreateDetached("Part");
        c->transform()->SetParent(proto->transform());
        c->AddComponent<Payload>()->muzzle = Ref<GameObject>(proto);
        c->AddComponent<Payload>();
    }
    return proto;
}

void ClearRegistries() {
    F::GameObjectPooler::_objectPooler.clear();
    F::Register::register_.clear();
    F::PlayersGroup::_list.clear();
    F::PlayersGroup::_update = true;
}

}  // namespace

SL_REFLECT(Payload) {
    t.Field("hp", &Payload::hp).Field("speed", &Payload::speed).Field("muzzle", &Payload::muzzle);
}

// Take a copy from the pool, activate it, give it back by deactivating it.
static void BM_PoolTakeAndReturn20(benchmark::State& state) {
    ClearRegistries();
    World world;
    world.CreateScene("Bench", 0);
    GameObject* proto = Template20();
    GameObject* holder = GameObject::Create("Pool");
    holder->SetActive(false);
    auto* pool = holder->AddComponent<F::GameObjectPooler>();
    pool->prefab = proto;
    pool->initialize = 4;
    holder->SetActive(true);
    for (auto _ : state) {
        GameObject* copy = F::GameObjectPooler::GetAvailableObject(proto);
        copy->SetActive(true);
        copy->SetActive(false);
    }
    state.counters["objects"] = 20;
    state.counters["ns_per_object"] =
        benchmark::Counter(20, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ClearRegistries();
}
BENCHMARK(BM_PoolTakeAndReturn20)->Unit(benchmark::kMicrosecond);

// The same without a pool: a fresh copy each time, destroyed at the end of the frame.
static void BM_InstantiateAndDestroy20(benchmark::State& state) {
    ClearRegistries();
    World world;
    world.CreateScene("Bench", 0);
    GameObject* proto = Template20();
    for (auto _ : state) {
        GameObject* copy = Instantiate(proto, Vector3(0, 0, 0), IdentityQuaternion());
        Destroy(copy);
        world.FlushDestroyed();
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(20, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateAndDestroy20)->Unit(benchmark::kMicrosecond);

// Register.GetGameObject among 1,000 named objects: the first, the middle, the last and
// a name none bears (the whole list).
static void BM_RegisterLookup1000(benchmark::State& state) {
    ClearRegistries();
    World world;
    world.CreateScene("Bench", 0);
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("Object " + std::to_string(i))->AddComponent<F::Register>();
    const int at = static_cast<int>(state.range(0));
    const std::string name = at < 1000 ? "Object " + std::to_string(at) : "Nobody";
    for (auto _ : state) benchmark::DoNotOptimize(F::Register::GetGameObject(name));
    ClearRegistries();
}
BENCHMARK(BM_RegisterLookup1000)->Arg(0)->Arg(500)->Arg(999)->Arg(1000);

// PlayersGroup.Get among 1,000 members, and the rebuild a change of membership costs.
static void BM_PlayersGroupLookup1000(benchmark::State& state) {
    ClearRegistries();
    World world;
    world.CreateScene("Bench", 0);
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("Ship")->AddComponent<F::PlayersGroup>()->id = "Player " + std::to_string(i + 1);
    const bool rebuild = state.range(0) != 0;
    for (auto _ : state) {
        if (rebuild) F::PlayersGroup::_update = true;
        benchmark::DoNotOptimize(F::PlayersGroup::Get("Player 1000"));
    }
    state.SetLabel(rebuild ? "rebuilt each time" : "list kept");
    ClearRegistries();
}
BENCHMARK(BM_PlayersGroupLookup1000)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
