// Frame cost of the whole frame loop on the real data: the stress scenes (enemy, bullet, hit
// and explosion templates of the game) at a level's load and at the stress counts, with the
// null back end (simulation, physics, culling and batching; what a headless run pays) and
// with the offscreen software back end (the same, drawn by SDL's software renderer), and
// a frame of level 1 in play.

#include "engine/core/AssetCache.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateStore.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "stress/StressSpawner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60.f;

struct GameLoop {
    World world;
    SceneManager scenes;
    UiSystem ui;
    std::unique_ptr<PhysicsSystem> physics;
    TweenSystem tweens;
    std::unique_ptr<RenderSystem> render;

    GameLoop(std::unique_ptr<RenderBackend> backend, const char* scene) {
        Screen::SetSize(540, 960);
        AssetCache::SetRoot(STARLANCE_SOURCE_DIR "/data");
        Prefs::Close();
        Random::InitState(1);
        world.AddSystem(&scenes);
        DataReport report;
        const Project project = Project::Load(report);
        scenes.SetSceneList(project.scenes);
        world.AddSystem(&ui);
        physics = std::make_unique<PhysicsSystem>(
            world, PhysicsSettings::Load(AssetCache::FullPath(project.physicsSettings)));
        world.AddSystem(physics.get());
        world.AddSystem(&tweens);
        render = std::make_unique<RenderSystem>(std::move(backend));
        render->AddOverlay(&ui);
        world.AddSystem(render.get());
        scenes.LoadNow(scenes.IndexOf(scene), report);
        if (!report.ok()) std::fprintf(stderr, "the data has errors\n");
    }
    ~GameLoop() {
        render->RemoveOverlay(&ui);
        TemplateStore::Get().Clear();
    }
};

void RunStress(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    GameLoop loop(std::move(backend), state.range(3) ? "StressExplosions" : "Stress");
    loop.world.Step(kDt);  // the spawner starts
    StressSpawner* spawner = FindObjectOfType<StressSpawner>();
    if (!spawner) return state.SkipWithError("no StressSpawner in the stress scene");
    spawner->enemies = static_cast<int>(state.range(0));
    spawner->bullets = static_cast<int>(state.range(1));
    spawner->particles = static_cast<int>(state.range(2));
    for (int i = 0; i < 120; ++i) loop.world.Step(kDt);  // the load builds up
    for (auto _ : state) loop.world.Step(kDt);
    state.counters["drawn"] = loop.render->stats().renderersDrawn;
    state.counters["particles"] = spawner->particlesAlive();
}

void BM_StressFrameNull(benchmark::State& state) {
    RunStress(state, std::make_unique<NullBackend>(540, 960));
}

void BM_StressFrameSoftware(benchmark::State& state) {
    RunStress(state, std::make_unique<OffscreenBackend>(540, 960));
}

void BM_LevelFrameNull(benchmark::State& state) {
    GameLoop loop(std::make_unique<NullBackend>(540, 960), "Play");
    for (int i = 0; i < 600; ++i) loop.world.Step(kDt);  // ten seconds in: the first wave flies
    for (auto _ : state) loop.world.Step(kDt);
    state.counters["drawn"] = loop.render->stats().renderersDrawn;
}

}  // namespace

// enemies, bullets, particles: a busy level's load, and the stress counts; explosions: 0 the
// particles are the sparks of hits (the "Stress" scene), 1 whole explosions ("StressExplosions").
BENCHMARK(BM_StressFrameNull)
    ->ArgNames({"enemies", "bullets", "particles", "explosions"})
    ->Args({30, 300, 300, 0})
    ->Args({300, 3000, 3000, 0})
    ->Args({300, 3000, 3000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StressFrameSoftware)
    ->ArgNames({"enemies", "bullets", "particles", "explosions"})
    ->Args({0, 0, 0, 0})
    ->Args({30, 300, 300, 0})
    ->Args({300, 3000, 0, 0})
    ->Args({300, 3000, 3000, 0})
    ->Args({30, 300, 300, 1})
    ->Args({300, 3000, 3000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFrameNull)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
