// Frame cost of drawing through the offscreen software back end at 540×960 (SDL's
// software renderer, as a window without a GPU has it) and through the null back end (the
// CPU side alone), for each path the software renderer takes:
//   upright   5,000 upright sprites of vector art at one size: copied pixel for pixel
//             (with sorting orders grouped by texture, few draw calls, or scattered, many)
//   scaled    the same, each at its own scale: stretched copies
//   rotated   the same, each turned: the triangle path
//   raster    5,000 sprites of 64×64 raster art drawn at about half size: stretched copies
//   large     100 sprites of 160×120 vector art, upright, turned a quarter either way
//             or turned 80°: copies, or the triangle path
//   particles 3,000 particles of one effect, turned at random or not
//   text      200 world-text labels of 12 characters

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kTextures = 4;
constexpr int kScatteredOrders = 16;
constexpr int kLargeSprites = 100;
constexpr int kParticles = 3000;
constexpr int kLabels = 200;

enum class Path { Upright = 0, Scaled = 1, Rotated = 2, Raster = 3 };

// A 64×64 disc of one colour, soft at the edge.
std::shared_ptr<TextureSource> RasterDisc(uint8_t r, uint8_t g, uint8_t b) {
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

// The same disc as vector art, rasterised by the back end at the size drawn.
std::shared_ptr<TextureSource> VectorDisc(const char* colour) {
    std::string error;
    const std::string doc =
        std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">") +
        "<defs><radialGradient id=\"g\"><stop offset=\"0.7\" stop-color=\"" + colour +
        "\"/><stop offset=\"1\" stop-color=\"" + colour +
        "\" stop-opacity=\"0\"/></radialGradient></defs>"
        "<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"url(#g)\"/></svg>";
    return TextureSource::FromSvg("disc", doc, error);
}

GameObject* AddCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 8;
    return cam;
}

Vector3 RandomPoint() {
    return {Random::Range(-4.5f, 4.5f), Random::Range(-8.f, 8.f), 0};
}

struct SpriteField {
    World world;
    std::vector<std::shared_ptr<Sprite>> sprites;

    SpriteField(bool scattered, Path path) {
        world.CreateScene("Bench", 0);
        Random::InitState(99);
        AddCamera();
        const char* colours[kTextures] = {"#ff5050", "#50ff50", "#5050ff", "#ffff50"};
        const uint8_t rgb[kTextures][3] = {{255, 80, 80}, {80, 255, 80}, {80, 80, 255}, {255, 255, 80}};
        for (int i = 0; i < kTextures; ++i) {
            auto source =
                path == Path::Raster ? RasterDisc(rgb[i][0], rgb[i][1], rgb[i][2]) : VectorDisc(colours[i]);
            sprites.push_back(Sprite::Create(source, "disc", {}, {0.5f, 0.5f}, 128));
        }
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("Sprite");
            go->transform()->SetPosition(RandomPoint());
            if (path == Path::Rotated) go->transform()->SetEulerAngles({0, 0, Random::Range(0.f, 360.f)});
            if (path == Path::Scaled) {
                const float s = Random::Range(0.5f, 1.5f);
                go->transform()->SetLocalScale({s, s, 1});
            }
            auto* r = go->AddComponent<SpriteRenderer>();
            const int texture = i % kTextures;
            r->SetSprite(sprites[static_cast<size_t>(texture)]);
            r->sortingOrder = scattered ? Random::Range(0, kScatteredOrders) : texture;
        }
    }
};

void Report(benchmark::State& state, const RenderSystem& render) {
    const RenderStats& s = render.stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["drawn"] = s.renderersDrawn;
    state.counters["vertices"] = static_cast<double>(s.vertices);
}

void RunSprites(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    SpriteField field(state.range(0) != 0, static_cast<Path>(state.range(1)));
    RenderSystem render(std::move(backend));
    render.Render();  // textures made outside the timing
    render.Render();
    for (auto _ : state) render.Render();
    Report(state, render);
}

void BM_SpritesSoftware(benchmark::State& state) {
    RunSprites(state, std::make_unique<OffscreenBackend>(540, 960));
}

void BM_SpritesNull(benchmark::State& state) {
    RunSprites(state, std::make_unique<NullBackend>(540, 960));
}

// kLargeSprites sprites of 160×120 art (a boss) drawn at its size, all turned by the
// same angle.
void RunLarge(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    World world;
    world.CreateScene("Bench", 0);
    Random::InitState(3);
    AddCamera();
    std::string error;
    const std::string doc =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"120\">"
        "<polygon points=\"0,0 160,60 0,120\" fill=\"#c04040\"/><circle cx=\"40\" cy=\"60\" r=\"30\" "
        "fill=\"#e0e0e0\"/></svg>";
    auto sprite = Sprite::Create(TextureSource::FromSvg("boss", doc, error), "boss", {}, {0.5f, 0.5f}, 60);
    for (int i = 0; i < kLargeSprites; ++i) {
        GameObject* go = GameObject::Create("Boss");
        go->transform()->SetPosition(RandomPoint());
        go->transform()->SetEulerAngles({0, 0, static_cast<float>(state.range(0))});
        go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    RenderSystem render(std::move(backend));
    render.Render();
    render.Render();
    for (auto _ : state) render.Render();
    Report(state, render);
}

void BM_LargeSoftware(benchmark::State& state) {
    RunLarge(state, std::make_unique<OffscreenBackend>(540, 960));
}

// One looping effect holding kParticles particles of the game's spark size.
void RunParticles(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    World world;
    world.CreateScene("Bench", 0);
    Random::InitState(7);
    AddCamera();
    auto* effect = GameObject::Create("Sparks")->AddComponent<ParticleEffect>();
    effect->sprite = {Sprite::Create(VectorDisc("#ffd080"), "spark", {}, {0.5f, 0.5f}, 100), ""};
    effect->maxParticles = kParticles;
    effect->rateOverTime = kParticles;
    effect->startLifetime = {1.5f, 2.5f};
    effect->startSpeed = {0.5f, 3.f};
    effect->startSize = {0.12f, 0.3f};
    effect->shape = ParticleShape::Circle;
    effect->shapeRadius = 4;
    effect->startRotation = state.range(0) ? FloatRange{0, 360} : FloatRange{0};
    effect->material = SpriteMaterial::Additive;
    RenderSystem render(std::move(backend));
    for (int i = 0; i < 180; ++i) world.Step(1.f / 60.f);  // fill the pool
    render.Render();
    for (auto _ : state) render.Render();
    Report(state, render);
    state.counters["particles"] = effect->particleCount();
}

void BM_ParticlesSoftware(benchmark::State& state) {
    RunParticles(state, std::make_unique<OffscreenBackend>(540, 960));
}

void BM_ParticlesNull(benchmark::State& state) {
    RunParticles(state, std::make_unique<NullBackend>(540, 960));
}

void RunText(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
    World world;
    world.CreateScene("Bench", 0);
    Random::InitState(5);
    AddCamera();
    for (int i = 0; i < kLabels; ++i) {
        GameObject* go = GameObject::Create("Label");
        go->transform()->SetPosition(RandomPoint());
        auto* t = go->AddComponent<TextMesh>();
        t->text = "Score " + std::to_string(100000 + i);
        t->fontSize = 24;
        t->characterSize = 0.2f;
    }
    RenderSystem render(std::move(backend));
    render.Render();
    for (auto _ : state) render.Render();
    Report(state, render);
}

void BM_TextSoftware(benchmark::State& state) {
    RunText(state, std::make_unique<OffscreenBackend>(540, 960));
}

void BM_TextNull(benchmark::State& state) {
    RunText(state, std::make_unique<NullBackend>(540, 960));
}

}  // namespace

// scattered: 0 = sorting orders grouped by texture, 1 = spread over 16 orders.
// path: 0 upright, 1 scaled, 2 rotated, 3 raster (stretched).
BENCHMARK(BM_SpritesSoftware)
    ->ArgNames({"scattered", "path"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesNull)
    ->ArgNames({"scattered", "path"})
    ->ArgsProduct({{0}, {0, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeSoftware)
    ->ArgName("degrees")
    ->Args({0})
    ->Args({90})
    ->Args({-90})
    ->Args({80})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesSoftware)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesNull)->ArgName("turned")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextNull)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
