// The page engine and the scroll boxes on a page of 500 script lines (headings, wrapped
// paragraphs, links, single images and image rows, in the shape of a long credits page):
//
//   BuildPage500        ExecuteScript making the whole page under a canvas
//   AutoScrollFrame500  a world frame (input, event system, UI, null renderer) with the
//                       page rolling in an auto-scrolling, clipped scroll box
//   SwipeFrame500       the same with a finger dragging the page up and down
//   AutoScrollFrame500Software  the rolling page drawn by the software renderer
// Each reports the elements made ("elements") and the heap allocations per iteration
// ("allocs"); a scrolling frame makes none.

#include "framework/tindral/framework/AssetBank.h"
#include "framework/tindral/ui/PageEngine.h"
#include "framework/tindral/ui/ScrollBox.h"
#include "framework/tindral/ui/ScrollBoxAutoScroll.h"
#include "framework/tindral/ui/ScrollBoxSwipe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "bench/support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

using namespace engine;
namespace F = Quarnel::Tindral::Framework;
namespace U = Quarnel::Tindral::UI;

namespace {

constexpr Vector2 kPage{860, 1150};

void AddSprite(F::AssetBank& bank, const std::string& name, int w, int h) {
    F::AssetBank::Asset a;
    a.kind = F::AssetBank::Kind::Sprite;
    a.name = name;
    a.path = name + ".png";
    a.ptr = Sprite::Create(TextureSource::FromPixels(name, PixelBuffer(w, h)), name);
    bank.assets.push_back(a);
}

F::AssetBank MakeBank() {
    F::AssetBank bank;
    std::string error;
    F::AssetBank::Asset font;
    font.kind = F::AssetBank::Kind::Font;
    font.name = "Heading";
    font.path = "Heading.ttf";
    font.ptr = Font::LoadFromFile(Font::kDefaultPath, error);
    bank.assets.push_back(font);
    AddSprite(bank, "ship", 120, 150);
    AddSprite(bank, "icon", 90, 90);
    return bank;
}

// 500 lines: every 25 lines a block of a heading, saved styles, a paragraph that wraps,
// plain lines, two links, an image and an image row.
std::string FiveHundredLines() {
    std::string s =
        "font=Heading\nfontSize=56\ntextColor=1,0.8,0.3\nsaveSettings=0\nfont=\nfontSize=40\n"
        "textColor=0.9,0.95,1\nsaveSettings=1\n";
    int lines = 8;
    for (int block = 0; lines < 500; ++block) {
        const std::string n = std::to_string(block);
        const std::string body[] = {
            "loadSettings=0",
            "text=Section " + n,
            "loadSettings=1",
            "text=A paragraph long enough to be wrapped at the width of the page into three or four lines of "
            "text, as the credits and the help page have them, number " +
                n + ".",
            "text=Design and programming",
            "text=Ships, enemies and effects",
            "text=Sound and music|Built with SDL 2",
            "link=A link&https://example.com/" + n,
            "link=Another link&www.example.com",
            "y+=30",
            "image=ship",
            "imageRow=icon,icon,icon,icon",
            "textAlignment=left",
            "text=A line on the left",
            "textAlignment=right",
            "text=A line on the right",
            "textAlignment=middle",
            "y+=20",
            "verticalSpacing=false",
            "text=Over the cursor",
            "verticalSpacing=true",
            "rotation=5",
            "text=Tilted a little",
            "rotation=0",
            "text=The end of section " + n,
        };
        for (const std::string& line : body) {
            if (lines++ == 500) break;
            s += line + "\n";
        }
    }
    return s;
}

struct PageScene {
    explicit PageScene(std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>(540, 960))
        : render(std::move(backend)) {
        Screen::SetSize(540, 960);
        world.CreateScene("Bench", 0);
        world.AddSystem(&input);
        world.AddSystem(&ui);
        world.AddSystem(&render);
        render.AddOverlay(&ui);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();  // 1080 × 1920 reference units, as the game's
        canvas = root->transform();
    }
    ~PageScene() { render.RemoveOverlay(&ui); }

    // The clipped box of the game's page panels.
    GameObject* Box() {
        GameObject* box = GameObject::Create("ScrollBox");
        box->transform()->SetParent(canvas, false);
        box->AddComponent<RectTransform>()->sizeDelta = kPage;
        box->AddComponent<RectMask>();
        return box;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);
    }

    World world;
    InputSystem input;
    UiSystem ui;
    RenderSystem render;
    Transform* canvas = nullptr;
};

void BuildPage500(benchmark::State& state) {
    PageScene scene;
    const F::AssetBank bank = MakeBank();
    const std::string script = FiveHundredLines();
    int elements = 0;
    size_t timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* page = scene.Box();
        state.ResumeTiming();
        const size_t before = bench::allocations;
        benchmark::DoNotOptimize(
            U::PageEngine::ExecuteScript(page->transform(), kPage, script, bank, false, "&", "|"));
        timed += bench::allocations - before;
        state.PauseTiming();
        elements = page->transform()->childCount();
        DestroyImmediate(page);
        state.ResumeTiming();
    }
    state.counters["elements"] = elements;
    state.counters["allocs"] = static_cast<double>(timed) / static_cast<double>(state.iterations());
}
BENCHMARK(BuildPage500)->Unit(benchmark::kMillisecond);

// A scroll box of the page with companion Mover, built and settled; `frame` runs before
// each timed world frame (input for it).
template <class Mover>
void ScrollFrame(benchmark::State& state, const std::function<void(PageScene&, int)>& frame,
                 std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>(540, 960)) {
    PageScene scene(std::move(backend));
    GameObject* box = scene.Box();
    box->SetActive(false);
    auto* scroll = box->AddComponent<U::ScrollBox>();
    scroll->script = FiveHundredLines();
    scroll->assetBank = MakeBank();
    box->AddComponent<Mover>();
    box->SetActive(true);
    scene.Step(3);  // built, laid out, the glyphs of the first lines rendered
    int n = 0;
    {
        bench::AllocationCount count(state);
        for (auto _ : state) {
            if (frame) frame(scene, n++);
            scene.Step();
        }
    }
    state.counters["elements"] = scroll->content()->transform()->childCount();
    state.counters["pageHeight"] = scroll->contentHeight;
}

void AutoScrollFrame500(benchmark::State& state) {
    ScrollFrame<U::ScrollBoxAutoScroll>(state, {});
}
BENCHMARK(AutoScrollFrame500)->Unit(benchmark::kMicrosecond);

void AutoScrollFrame500Software(benchmark::State& state) {
    ScrollFrame<U::ScrollBoxAutoScroll>(state, {}, std::make_unique<OffscreenBackend>(540, 960));
}
BENCHMARK(AutoScrollFrame500Software)->Unit(benchmark::kMicrosecond);

void SwipeFrame500(benchmark::State& state) {
    // A finger held on the page, moving up and down by 40 pixels every frame: the page
    // follows it every frame.
    ScrollFrame<U::ScrollBoxSwipe>(state, [](PageScene& scene, int n) {
        if (n == 0) scene.input.PointerDown(0, {270, 480});
        scene.input.PointerMove(0, {270, n % 2 ? 440.f : 520.f});
    });
}
BENCHMARK(SwipeFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
