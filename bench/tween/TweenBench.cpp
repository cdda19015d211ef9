// Cost of advancing many running tweens (and the heap allocations they make: none once
// running), and of making and killing tweens through the pool.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenFactories.h"
#include "engine/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations. The replaced operator new takes its memory from malloc, so
// free is the matching release; the compiler cannot see that pairing.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

// A mix like a busy wave: looping moves, path tweens and a looping sequence per ten objects.
void StartMix(int n) {
    const std::vector<Vector3> path{{2, 3, 0}, {-2, 5, 0}, {0, 8, 0}};
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("T");
        Transform* t = go->transform();
        switch (i % 3) {
            case 0:
                DoMove(t, {3, 1, 0}, 2.f).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DoPath(t, path, 3.f, PathType::CatmullRom).SetLoops(-1, LoopType::Restart);
                break;
            default:
                DoScale(t, 1.5f, 0.5f).SetLoops(-1, LoopType::Yoyo);
                break;
        }
        if (i % 10 == 0) {
            CreateSequence()
                .Append(DoLocalMoveX(t, 2.f, 1.f))
                .AppendInterval(0.5f)
                .Append(DoLocalMoveY(t, 2.f, 1.f))
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
}

}  // namespace

static void BM_AdvanceRunningTweens(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    TweenSystem tweens;
    world.AddSystem(&tweens);
    StartMix(static_cast<int>(state.range(0)));
    world.Step(1.f / 60.f);
    const long before = allocations.load();
    for (auto _ : state) tweens.AfterLateUpdate();
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                            benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AdvanceRunningTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_CreateAndKillThroughThePool(benchmark::State& state) {
    World world;
    world.CreateScene("Bench", 0);
    TweenSystem tweens;
    world.AddSystem(&tweens);
    Transform* t = GameObject::Create("T")->transform();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) DoMoveX(t, 1.f, 1.f).Kill();
        tweens.AfterLateUpdate();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndKillThroughThePool)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
