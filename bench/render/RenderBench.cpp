// Frame cost of drawing 5,000 sprites over 4 textures through the offscreen software back
// end at 540×960 and through the null back end, with the sprites' sorting orders grouped
// by texture (few draw calls) or scattered (many), upright or turned at random (SDL's
// software renderer blits upright quads and rasterises turned ones triangle by triangle).

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kTextures = 4;
constexpr int kScatteredOrders = 16;

// A 64×64 disc of one colour, soft at the edge.
std::shared_ptr<TextureSource> Disc(uint8_t r, uint8_t g, uint8_t b) {
    PixelBuffer px(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = glm::length(Vector2(x - 31.5f, y - 31.5f)) / 32.f;
            uint8_t* p = px.At(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<uint8_t>(255 * Clamp01((1 - d) * 4));
        }
    return TextureSource::FromPixels("disc", std::move(px));
}

struct SpriteField {
    World world;
    std::vector<std::shared_ptr<Sprite>> sprites;

    SpriteField(bool scattered, bool turned) {
        world.CreateScene("Bench", 0);
        Random::InitState(99);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 8;
        const uint8_t colors[kTextures][3] = {{255, 80, 80}, {80, 255, 80}, {80, 80, 255}, {255, 255, 80}};
        for (const auto& c : colors)
            sprites.push_back(Sprite::Create(Disc(c[0], c[1], c[2]), "disc", {}, {0.5f, 0.5f}, 128));
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition({Random::Range(-4.5f, 4.5f), Random::Range(-8.f, 8.f), 0});
            if (turned) go->transform()->SetEulerAngles({0, 0, Random::Range(0.f, 360.f)});
            auto* r = go->AddComponent<SpriteRenderer>();
            const int texture = i % kTextures;
            r->SetSprite(sprites[static_cast<size_t>(texture)]);
            r->sortingOrder = scattered ? Random::Range(0, kScatteredOrders) : texture;
        }
    }
};

void RunFrames(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    SpriteField field(state.range(0) != 0, state.range(1) != 0);
    RenderSystem render(std::move(backend));
    render.Render();  // textures made once, outside the timing
    for (auto _ : state) render.Render();
    const RenderStats& s = render.stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["sprites"] = s.spritesDrawn();
    state.counters["vertices"] = static_cast<double>(s.vertices);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OffscreenSoftware540x960(benchmark::State& state) {
    RunFrames(state, std::make_unique<OffscreenBackend>(540, 960));
}

void BM_NullBackend(benchmark::State& state) {
    RunFrames(state, std::make_unique<NullBackend>(540, 960));
}

}  // namespace

// scattered: 0 = sorting orders grouped by texture, 1 = spread over 16 orders.
// turned: 0 = upright sprites, 1 = each turned at random.
BENCHMARK(BM_OffscreenSoftware540x960)
    ->ArgNames({"scattered", "turned"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullBackend)
    ->ArgNames({"scattered", "turned"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
