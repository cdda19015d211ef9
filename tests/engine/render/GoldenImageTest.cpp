// The whole pipeline against a stored picture: sprites overlapping in sorting order, a
// tinted sprite, a flash sprite, a tiled textured line and a bent gradient line, world
// text and a seeded particle burst, drawn by the offscreen software back end.

#include "RenderTestSupport.h"
#include "support/ImageCompare.h"
#include "support/TestWorld.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// The size of the frame and of the stored picture; a picture of another size is refused before any
// pixels are compared.
constexpr int kWidth = 270, kHeight = 480;
constexpr int kChannelTolerance = 24;         // out of 255
// Of 270 * 480 = 129600 pixels, up to 129 may be off by more than the channel tolerance.
constexpr double kDifferingFraction = 0.001;  // of all pixels

std::string GoldenDir() {
    return std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/render/golden";
}

// The sprite's name is looked up through AssetCache, so the cache's root has to be set before the
// scene is built.
SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite, Vector3 position, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = AssetCache::Load<Sprite>(sprite);
    r->sortingOrder = order;
    return r;
}

// Fills the current world with the fixed scene shown in the stored picture. Each position, colour
// and size here shows in that picture, so a change to one calls for a new picture as well.
void BuildFixtureScene() {
    Camera* camera = rendertest::MakeCamera(8.f);
    camera->backgroundColor = {0.05f, 0.06f, 0.16f, 1.f};

    // Overlap: green (order 2) over blue (order 1) over red (order 0), whatever the creation order.
    const struct {
        const char* name;
        Vector3 position;
        int order;
        Color color;
    } blocks[] = {{"Red", {-2.7f, 5.6f, 0}, 0, {1, 0.25f, 0.25f, 1}},
                  {"Green", {-2.1f, 4.2f, 0}, 2, {0.3f, 1, 0.3f, 1}},
                  {"Blue", {-1.4f, 5.1f, 0}, 1, {0.3f, 0.4f, 1, 1}}};
    // Blue is created last but has order 1, so drawing in order of creation would wrongly put it
    // over Green.
    for (const auto& b : blocks) {
        SpriteRenderer* r = AddSprite(b.name, "block.svg", b.position, b.order);
        r->color = b.color;
        r->transform()->SetLocalScale({1.5f, 1.5f, 1});
    }

    SpriteRenderer* tinted = AddSprite("Tinted", "ship.svg", {2.2f, 5.6f, 0}, 0);
    tinted->color = {1, 0.6f, 0.2f, 1};
    tinted->transform()->SetEulerAngles({0, 0, 20});
    SpriteRenderer* flash = AddSprite("Flash", "ship.svg", {2.2f, 2.8f, 0}, 0);
    flash->material = SpriteMaterial::Flash;
    flash->flipY = true;

    GameObject* beam = GameObject::Create("Beam");
    auto* line = beam->AddComponent<LineRenderer>();
    line->points = {{-3.5f, 0.6f, 0}, {3.5f, 0.6f, 0}};
    line->widthMultiplier = 0.6f;
    line->texture = AssetCache::Load<Sprite>("beam.svg");
    // Tiling repeats the texture along the 7 units of the line instead of stretching it once over
    // the whole length.
    line->textureMode = LineTextureMode::Tile;

    GameObject* bent = GameObject::Create("Bent");
    auto* gradient = bent->AddComponent<LineRenderer>();
    // The raised middle point makes a corner where the line is still changing in width, from 0.4
    // to 0.1, and in colour, from red to yellow.
    gradient->points = {{-3.5f, -1.6f, 0}, {0, -0.6f, 0}, {3.5f, -1.6f, 0}};
    gradient->startWidth = 0.4f;
    gradient->endWidth = 0.1f;
    gradient->startColor = {1, 0.2f, 0.2f, 1};
    gradient->endColor = {1, 1, 0.2f, 1};

    GameObject* label = GameObject::Create("Label");
    label->transform()->SetPosition({0, -3.4f, 0});
    auto* text = label->AddComponent<TextMesh>();
    // Two lines of unequal length, so that the centred alignment can be seen and not only the
    // anchor.
    text->text = "Starlance\ngolden 270";
    text->fontSize = 32;
    text->characterSize = 0.25f;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    text->color = {0.9f, 0.95f, 1, 1};

    // The particles differ at random in lifetime, speed and size; the seed makes each run draw the
    // same ones. Anything else that takes random numbers between here and the burst would change
    // the picture.
    Random::InitState(1234);
    GameObject* burst = GameObject::Create("Burst");
    burst->transform()->SetPosition({0, -6.2f, 0});
    auto* effect = burst->AddComponent<ParticleEffect>();
    effect->sprite = AssetCache::Load<Sprite>("spark.svg");
    effect->looping = false;
    effect->duration = 1;
    // With no steady rate and no looping, the 40 particles of the burst at time 0 are all there
    // are.
    effect->rateOverTime = 0;
    effect->bursts = {{0.f, 40}};
    // The shortest life is 1 second, so the whole burst is still alive when the picture is taken,
    // partly faded towards an end colour with alpha 0.
    effect->startLifetime = {1.f, 2.f};
    effect->startSpeed = {1.f, 2.5f};
    effect->startSize = {0.25f, 0.45f};
    effect->startColor = {1, 0.9f, 0.3f, 1};
    effect->endColor = {1, 0.2f, 0.1f, 0};
    effect->material = SpriteMaterial::Additive;
}

}  // namespace

TEST(GoldenImageTest, FixtureSceneMatchesTheStoredPicture) {
    AssetCache::SetRoot(rendertest::FixtureDir());
    test::TestWorld tw;
    auto backend = std::make_unique<OffscreenBackend>(kWidth, kHeight);
    // The render system takes ownership of the back end below, so this plain pointer is kept for
    // reading the frame. It may be used only while render is alive.
    OffscreenBackend* offscreen = backend.get();
    ASSERT_TRUE(offscreen->valid());
    RenderSystem render(std::move(backend));
    BuildFixtureScene();
    // The steps come before Render because the burst has to be emitted and moved on by the world's
    // updates first.
    tw.Step(30);  // the burst is half a second old
    render.Render();

    const std::string expectedPath = GoldenDir() + "/fixture.png";
    const std::string actualPath = GoldenDir() + "/fixture.actual.png";
    const PixelBuffer actual = offscreen->ReadPixels();
    ASSERT_EQ(actual.width, kWidth);

    std::string error;
    auto expected = TextureSource::LoadFile(expectedPath, error);
    // The null check has to come first, as the size is read through the pointer. A missing or
    // wrongly sized picture ends the test here, with the new frame saved for a look.
    if (!expected || expected->width() != kWidth || expected->height() != kHeight) {
        offscreen->SaveFrame(actualPath, error);
        FAIL() << "no usable golden picture at " << expectedPath << "; the frame was written to "
               << actualPath;
    }
    const test::ImageDifference c = test::CompareImages(actual, expected->pixels(), kChannelTolerance);
    const double fraction = double(c.differing) / (kWidth * kHeight);
    // Saved before the check below reports the failure, whose message points to this file.
    if (fraction > kDifferingFraction) offscreen->SaveFrame(actualPath, error);
    EXPECT_LE(fraction, kDifferingFraction)
        << c.differing << " pixels differ by more than " << kChannelTolerance << " (largest difference "
        << c.largest << "); the frame was written to " << actualPath;
    // Clears away the frame left by an earlier failed run, so that it is not taken for the current
    // one. Removing a file that does not exist is no error.
    if (fraction <= kDifferingFraction) std::filesystem::remove(actualPath);
}
