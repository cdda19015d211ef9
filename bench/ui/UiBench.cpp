// UI layout and hit testing for a canvas of 500 widgets: ten stretched panels, each with
// a grid of 49 anchored images (one of them a button-sized nested group).
//
//   FirstLayout    the first pass over freshly made widgets: tree build and every layout
//   SteadyFrame    a pass with nothing changed: the tree is checked, nothing is laid out
//   ResizeFrame    a pass after the screen changed size: every rectangle laid out again
//   HitTests       1,000 pointer hits over the laid-out canvas
//   DrawFrame      pushing every image into a draw list
//   WholeFrame     a world frame with input, the event system, the UI and the null renderer
// Every benchmark reports the heap allocations it made per iteration ("allocs"); a
// steady frame makes none.

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "bench/support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace engine;

namespace {

using bench::AllocationCount;
using bench::allocations;

constexpr int kPanels = 10;
constexpr int kPerPanel = 49;  // with the panels: 500 widgets

RectTransform* AddRect(Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                       Vector2 size) {
    GameObject* go = GameObject::Create("Widget");
    go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    go->AddComponent<Image>();
    return rt;
}

struct UiScene {
    UiScene() {
        Screen::SetSize(540, 960);
        world.CreateScene("Bench", 0);
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        for (int p = 0; p < kPanels; ++p) {
            const float y0 = static_cast<float>(p) / kPanels;
            RectTransform* panel =
                AddRect(root->transform(), {0, y0}, {1, y0 + 1.f / kPanels}, {0, 0}, {-20, -10});
            for (int i = 0; i < kPerPanel; ++i) {
                const float x = static_cast<float>(i % 7) / 7.f, y = static_cast<float>(i / 7) / 7.f;
                AddRect(panel->transform(), {x, y}, {x, y}, {40, 10}, {120, 20});
            }
        }
    }
    World world;
    Canvas* canvas = nullptr;
};

void FirstLayout(benchmark::State& state) {
    size_t timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<UiScene>();
        state.ResumeTiming();
        const size_t before = allocations;
        Canvas::UpdateAll(true);
        timed += allocations - before;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(timed) / static_cast<double>(state.iterations());
}
BENCHMARK(FirstLayout)->Unit(benchmark::kMicrosecond);

void SteadyFrame(benchmark::State& state) {
    UiScene scene;
    Canvas::UpdateAll(true);
    {
        AllocationCount count(state);
        for (auto _ : state) Canvas::UpdateAll(true);
    }
    state.counters["nodes"] = static_cast<double>(scene.canvas->tree().nodes().size());
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

void ResizeFrame(benchmark::State& state) {
    UiScene scene;
    Canvas::UpdateAll(true);
    int frame = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        Screen::SetSize(++frame % 2 ? 600 : 540, 960);
        Canvas::UpdateAll(true);
    }
    Screen::SetSize(540, 960);
}
BENCHMARK(ResizeFrame)->Unit(benchmark::kMicrosecond);

void HitTests(benchmark::State& state) {
    UiScene scene;
    Canvas::UpdateAll(true);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 540), y(0, 960);
    std::vector<Vector2> points(1000);
    for (Vector2& p : points) p = {x(random), y(random)};
    int hits = 0;
    AllocationCount count(state);
    for (auto _ : state) {
        for (const Vector2& p : points) hits += Canvas::RaycastAll(p) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(HitTests)->Unit(benchmark::kMicrosecond);

void DrawFrame(benchmark::State& state) {
    UiScene scene;
    DrawList list;
    list.Reset(540, 960);
    Canvas::DrawAll(list);
    {
        AllocationCount count(state);
        for (auto _ : state) {
            list.Reset(540, 960);
            Canvas::DrawAll(list);
            benchmark::DoNotOptimize(list.vertices().data());
        }
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond);

void WholeFrame(benchmark::State& state) {
    UiScene scene;
    InputSystem input;
    UiSystem ui;
    RenderSystem render(std::make_unique<NullBackend>(540, 960));
    scene.world.AddSystem(&input);
    scene.world.AddSystem(&ui);
    scene.world.AddSystem(&render);
    render.AddOverlay(&ui);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    input.PointerDown(0, {270, 480});  // held over a widget the whole time
    for (int i = 0; i < 3; ++i) scene.world.Step(1.f / 60.f);
    {
        AllocationCount count(state);
        for (auto _ : state) scene.world.Step(1.f / 60.f);
    }
    render.RemoveOverlay(&ui);
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
