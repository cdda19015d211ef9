// Sprite assets: bounds from rectangle, pivot and pixels per unit; sidecar sheets; PNG
// decoding; and the errors of bad files.

#include "RenderTestSupport.h"
#include "support/TempDir.h"

#include "engine/core/AssetCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace engine;

namespace {

// Sprites are made directly from a texture, through the asset cache or from a PNG the test writes,
// and their boxes and pixels are compared with values worked out by hand. Loads by relative name
// rely on the fixture folder being set as the cache root before each test. The box check takes a
// label because one test compares several boxes, and a failure has to say which one was wrong.
void ExpectBox(const Bounds& b, Vector2 min, Vector2 max, const std::string& what) {
    EXPECT_NEAR(b.min().x, min.x, 1e-5f) << what;
    EXPECT_NEAR(b.min().y, min.y, 1e-5f) << what;
    EXPECT_NEAR(b.max().x, max.x, 1e-5f) << what;
    EXPECT_NEAR(b.max().y, max.y, 1e-5f) << what;
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { AssetCache::SetRoot(rendertest::FixtureDir()); }
};

}  // namespace

// Each low edge is −pivot × size / ppu and each high edge is (1 − pivot) × size / ppu. At 32
// pixels per unit the 64×32 texture measures 2×1 units, so pivot (0.25, 0.75) gives min (−0.5,
// −0.75) and max (1.5, 0.25).
TEST_F(SpriteTest, BoundsFollowRectanglePivotAndPixelsPerUnit) {
    auto texture = rendertest::SolidTexture("t", {255, 255, 255, 255}, 64, 32);
    struct Case {
        const char* name;
        Vector2 pivot;
        float ppu;
        Vector2 min, max;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, 32, {-1, -0.5f}, {1, 0.5f}},
        {"bottom-left", {0, 0}, 32, {0, 0}, {2, 1}},
        {"custom", {0.25f, 0.75f}, 32, {-0.5f, -0.75f}, {1.5f, 0.25f}},
        {"top-right at 64 per unit", {1, 1}, 64, {-1, -0.5f}, {0, 0}},
    };
    for (const Case& c : cases) {
        // The rectangle is left empty, and the expected boxes are those of the full 64×32 image.
        auto sprite = Sprite::Create(texture, "s", {}, c.pivot, c.ppu);
        ExpectBox(sprite->bounds(), c.min, c.max, c.name);
    }
}

TEST_F(SpriteTest, WholeImageTakesTheSidecarScaleAndTheFileName) {
    std::string error;
    Asset<Sprite> block = AssetCache::Load<Sprite>("block.svg", &error);
    ASSERT_TRUE(block) << error;
    EXPECT_EQ(block->name, "block");
    EXPECT_EQ(block->rect, (PixelRect{0, 0, 64, 64}));
    EXPECT_FLOAT_EQ(block->pixelsPerUnit, 64);
    ExpectBox(block->bounds(), {-0.5f, -0.5f}, {0.5f, 0.5f}, "one unit, centred");
    EXPECT_TRUE(block->texture->scalable());
}

TEST_F(SpriteTest, SubSpritesOfASheetShareTheImageAndKeepTheirOwnPivots) {
    std::string error;
    Asset<Sprite> red = AssetCache::Load<Sprite>("sheet.svg#red", &error);
    Asset<Sprite> green = AssetCache::Load<Sprite>("sheet.svg#green", &error);
    ASSERT_TRUE(red && green) << error;
    // The textures are compared as pointers: both names must lead to one shared image, not to two
    // equal ones.
    EXPECT_EQ(red->texture, green->texture);
    EXPECT_EQ(green->name, "green");
    EXPECT_EQ(green->rect, (PixelRect{32, 0, 32, 16}));
    ExpectBox(red->bounds(), {0, 0}, {1, 1}, "sheet pivot (0, 0) at 32 per unit");
    // The 32×16 rectangle at 32 per unit is 1×0.5 units. Pivot (0.5, 1) puts the origin in the
    // middle of the top edge, so the box reaches from y −0.5 up to 0.
    ExpectBox(green->bounds(), {-0.5f, -0.5f}, {0.5f, 0}, "own pivot (0.5, 1)");
    // The rectangle starts at x 32 and ends at 64, which gives u 0.5 to 1 on a sheet 64 pixels
    // wide. Its 16 rows are half of the 32-pixel height, so v runs from 0 to 0.5.
    const UvRect uv = green->uv();
    EXPECT_FLOAT_EQ(uv.u0, 0.5f);
    EXPECT_FLOAT_EQ(uv.v0, 0.f);
    EXPECT_FLOAT_EQ(uv.u1, 1.f);
    EXPECT_FLOAT_EQ(uv.v1, 0.5f);
}

TEST_F(SpriteTest, PngDecodesToStraightRgba) {
    const test::TempDir dir;
    const std::string path = dir.File("pair.png");
    // RGBA32 names the byte order in memory, red first, on either endianness, so the plain byte
    // array can be copied in as it is.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // The half-transparent blue pixel is the telling one: premultiplied by its alpha, the blue
    // would come back near 128 instead of 255.
    const uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::memcpy(s->pixels, pixels, sizeof pixels);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    std::string error;
    auto sprite = Sprite::LoadFromFile(path, error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_FALSE(sprite->texture->scalable());
    ASSERT_EQ(sprite->texture->width(), 2);
    const PixelBuffer& px = sprite->texture->pixels();
    EXPECT_EQ(std::vector<uint8_t>(px.rgba.begin(), px.rgba.end()), std::vector<uint8_t>(pixels, pixels + 8));
    // Two pixels at 100 per unit are 0.02 units wide, 0.01 on each side of the centre.
    ExpectBox(sprite->bounds(), {-0.01f, -0.005f}, {0.01f, 0.005f}, "100 pixels per unit by default");
}

TEST_F(SpriteTest, BadFilesGiveAnErrorNamingTheFileAndNoSprite) {
    struct Case {
        const char* path;
        std::vector<std::string> expected;
    } cases[] = {
        {"missing.png", {"cannot load sprite 'missing.png'", "not found"}},
        {"broken.png", {"cannot load sprite 'broken.png'", "not a readable image"}},
        {"sheet.svg#purple", {"no sprite 'purple'", "sheet.svg.meta.json"}},
        {"badmeta.svg", {"badmeta.svg.meta.json", "/pixelsPerUnit", "positive number"}},
        {"outside.svg#big", {"outside.svg.meta.json", "/sprites/big/rect", "outside the 8x8 image"}},
        {"badregion.svg", {"badregion.svg.meta.json", "/regions/1", "outside the 200x100 image"}},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so text left by an earlier failure cannot satisfy a later
        // one.
        std::string error;
        Asset<Sprite> s = AssetCache::Load<Sprite>(c.path, &error);
        EXPECT_FALSE(s) << c.path;
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}
