// The frame: culling, draw order, batching into draw calls, materials, overlays,
// screenshots and the size vector art is rasterised at.

#include "RenderTestSupport.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Builds small scenes, renders them and checks the result in one of two ways. Where the look
// matters, an offscreen backend draws real pixels that are read back after the render; where only
// the amount of work matters, a null backend is enough and the frame's statistics are compared.
// The render system owns its backend, so tests that need pixels or texture information keep a
// plain pointer taken before handing it over. Scene changes become visible at the next render, so
// each check follows a fresh one.
Color32 Pixel(const PixelBuffer& px, int x, int y) {
    const uint8_t* p = px.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Accepts a null sprite, which gives a renderer with nothing to draw. The game object owns the
// returned renderer, so the pointer is dead once that object is destroyed.
SpriteRenderer* AddSprite(std::shared_ptr<const Sprite> sprite, Vector3 position, int order = 0,
                          const char* name = "Sprite") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->sortingOrder = order;
    return r;
}

// A small offscreen frame looking at the square [-1, 1]².
class OffscreenFrame : public ::testing::Test {
protected:
    OffscreenFrame() {
        auto b = std::make_unique<OffscreenBackend>(32, 32);
        // Taken before the move, since the unique_ptr is empty afterwards. It stays valid as long
        // as the render system lives.
        backend = b.get();
        render = std::make_unique<RenderSystem>(std::move(b));
        camera = rendertest::MakeCamera(1.f);
        white = rendertest::UnitSprite(rendertest::SolidTexture("white", {255, 255, 255, 255}));
    }
    // A sprite covering the whole view.
    SpriteRenderer* Cover(Color color, int order, float z, const char* name) {
        SpriteRenderer* r = AddSprite(white, {0, 0, z}, order, name);
        // The view is 2 units wide and high, so a scale of 3 leaves half a unit to spare on each
        // side and no edge falls inside the frame.
        r->transform()->SetLocalScale({3, 3, 1});
        r->color = color;
        return r;
    }
    // Renders anew on each call, so a test can change a component and call this again. At 16
    // pixels per unit, pixel (16, 16) touches the world origin.
    Color32 Centre() {
        render->Render();
        return Pixel(backend->ReadPixels(), 16, 16);
    }

    // Comes before the render system in declaration order, so it is destroyed after it.
    test::TestWorld tw;
    OffscreenBackend* backend = nullptr;
    std::unique_ptr<RenderSystem> render;
    Camera* camera = nullptr;
    std::shared_ptr<Sprite> white;
};

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

}  // namespace

TEST_F(OffscreenFrame, SortingOrderBeatsDepthAndDepthBeatsCreationOrder) {
    struct Case {
        const char* name;
        int order[3];
        // The camera stands at z = -10 and looks along +z, so a smaller z is nearer: among 0, -1
        // and 1 the sprite at -1 wins.
        float z[3];
        Color32 top;
    } cases[] = {
        {"highest sorting order on top, though farthest and first", {2, 1, 0}, {5, -5, 0}, kRed},
        {"equal orders: nearest the camera on top", {0, 0, 0}, {0, -1, 1}, kGreen},
        {"equal orders and depth: created last on top", {0, 0, 0}, {0, 0, 0}, kBlue},
    };
    const Color colors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        SpriteRenderer* made[3];
        for (int i = 0; i < 3; ++i) made[i] = Cover(colors[i], c.order[i], c.z[i], c.name);
        EXPECT_EQ(Centre(), c.top) << c.name;
        // Removes this case's sprites; left in place they would compete with those of the next
        // case.
        for (SpriteRenderer* r : made) DestroyImmediate(r->gameObject());
    }
}

TEST_F(OffscreenFrame, ClearsWithTheCameraBackgroundOrBlackWithoutCamera) {
    camera->backgroundColor = {0, 0, 1, 1};
    EXPECT_EQ(Centre(), kBlue);
    // From here the fixture's camera pointer is dead. Rendering must still work and give opaque
    // black, not the blue of the frame before.
    DestroyImmediate(camera->gameObject());
    EXPECT_EQ(Centre(), (Color32{0, 0, 0, 255}));
}

TEST_F(OffscreenFrame, TintFlashAndAdditiveMaterials) {
    auto redSprite = rendertest::UnitSprite(rendertest::SolidTexture("red", kRed));
    SpriteRenderer* back = Cover({0, 1, 0, 1}, 0, 0, "Green back");
    SpriteRenderer* front = AddSprite(redSprite, {0, 0, 0}, 1, "Red front");
    front->transform()->SetLocalScale({3, 3, 1});
    EXPECT_EQ(Centre(), kRed);

    front->color = {1, 1, 1, 0.5f};
    // Half of red over half of green gives about 127.5 in each channel; the tolerance of 2 leaves
    // room for rounding either way.
    const Color32 half = Centre();
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 127, 2);

    // Back to full opacity, or the flash would be blended with the green behind it.
    front->color = Color::White();
    front->material = SpriteMaterial::Flash;
    EXPECT_EQ(Centre(), (Color32{255, 255, 255, 255})) << "a red sprite flashes white";

    front->material = SpriteMaterial::Additive;
    EXPECT_EQ(Centre(), (Color32{255, 255, 0, 255})) << "red added to green";

    front->color = {0, 0, 1, 1};
    // The material has to go back to Default: the tinted sprite is black, and black added to the
    // green would leave green instead of the expected black.
    front->material = SpriteMaterial::Default;
    EXPECT_EQ(Centre(), (Color32{0, 0, 0, 255})) << "red texture tinted blue";
    (void)back;
}

TEST_F(OffscreenFrame, OverlaysDrawAfterTheWorldInTheirOrderAndInsideTheirClip) {
    // Sorting order 100 is far above the overlays' 1 and 2, which shows that the two orders are
    // separate and overlays come after all sprites.
    Cover({1, 0, 0, 1}, 100, 0, "World");
    struct Fill : OverlayDrawer {
        Color32 color;
        ScreenRect clip;
        void DrawOverlay(DrawList& list) override {
            list.SetClip(clip);
            // Fills the whole frame, so the clip alone decides which pixels change.
            list.AddRect({}, {0, 0, 32, 32}, {}, color);
            // The draw list is shared, so a clip left set could cut off whatever is drawn next.
            list.ClearClip();
        }
    };
    Fill green, blue;
    green.color = kGreen;
    green.clip = {0, 0, 16, 32};  // left half
    blue.color = kBlue;
    blue.clip = {0, 0, 8, 32};  // left quarter
    // Blue is added first but has the higher order, so the result shows that the order number
    // counts and not the order of adding.
    render->AddOverlay(&blue, 2);
    render->AddOverlay(&green, 1);
    render->Render();
    const PixelBuffer px = backend->ReadPixels();
    // The three columns tell the cases apart: x = 4 lies in both clips, x = 12 only in green's 0
    // to 16, and x = 24 in neither.
    EXPECT_EQ(Pixel(px, 4, 16), kBlue) << "order 2 over order 1";
    EXPECT_EQ(Pixel(px, 12, 16), kGreen) << "overlay over the world";
    EXPECT_EQ(Pixel(px, 24, 16), kRed) << "outside both clips";

    render->RemoveOverlay(&blue);
    render->Render();
    EXPECT_EQ(Pixel(backend->ReadPixels(), 4, 16), kGreen);
}

TEST(RenderSystemTest, ALetterboxedFrameDrawsWorldAndOverlaysInsideThePlayAreaOnly) {
    test::TestWorld tw;
    const float aspectBefore = Screen::playAspect();
    // Static state that outlives this test, which is why the old value is kept and put back at the
    // end. The checks below are EXPECTs, which do not return early, so a failed one still reaches
    // the restoring lines.
    Screen::SetPlayAspect(0.5f);  // a 64×32 frame holds a 16×32 play area at x = 24
    auto b = std::make_unique<OffscreenBackend>(64, 32);
    OffscreenBackend* backend = b.get();
    RenderSystem render(std::move(b));
    Camera* camera = rendertest::MakeCamera(1.f);
    camera->backgroundColor = {0, 0, 1, 1};
    struct Fill : OverlayDrawer {
        void DrawOverlay(DrawList& list) override {
            list.SetClip({0, 0, 4, 32});  // the play area's left quarter
            // Far wider than the play area on both sides, so the clip is what has to keep it out
            // of the bars.
            list.AddRect({}, {-100, 0, 200, 32}, {}, kGreen);
            list.ClearClip();
        }
    } fill;
    render.AddOverlay(&fill);
    render.Render();
    // The aspect follows the 16×32 play area; taken from the whole frame it would be 64 / 32 = 2.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    PixelBuffer px = backend->ReadPixels();
    const Color32 black{0, 0, 0, 255};
    EXPECT_EQ(Pixel(px, 2, 16), black) << "left bar";
    // Column 26 is 24 + 2, inside the 4 pixel clip when counted from the play area. Counted from
    // the frame, the clip would cover columns 0 to 3 in the left bar.
    EXPECT_EQ(Pixel(px, 26, 16), kGreen) << "the overlay's clip counts from the play area";
    EXPECT_EQ(Pixel(px, 34, 16), kBlue) << "the camera's background fills the play area";
    EXPECT_EQ(Pixel(px, 61, 16), black) << "right bar";

    // A sprite far wider than the view stops at the play area's edges.
    auto wide = rendertest::UnitSprite(rendertest::SolidTexture("red", kRed));
    // Twenty units are 320 pixels, five times the frame's width. Its height of one unit covers
    // rows 8 to 24, so row 16 is inside it.
    AddSprite(wide, {0, 0, 0})->transform()->SetLocalScale({20, 1, 1});
    render.Render();
    px = backend->ReadPixels();
    EXPECT_EQ(Pixel(px, 34, 16), kRed);
    // The play area covers columns 24 to 39, so 23 and 40 are the first pixels outside it on
    // either side.
    EXPECT_EQ(Pixel(px, 23, 16), black);
    EXPECT_EQ(Pixel(px, 40, 16), black);
    render.RemoveOverlay(&fill);
    Screen::SetPlayAspect(aspectBefore);
    Screen::SetSize(540, 960);
}

TEST_F(OffscreenFrame, ScreenshotWritesTheFrameAsPng) {
    Cover({0, 1, 0, 1}, 0, 0, "Green");
    const test::TempDir dir;
    const std::string path = dir.File("frame.png");
    // Set up before the request so that it catches what the render logs.
    LogCapture log;
    render->RequestScreenshot(path);
    render->Render();
    EXPECT_TRUE(log.Contains("Screenshot written to " + path, LogLevel::Info));
    std::string error;
    // The file is loaded again through the engine, so the check covers the contents and not just
    // that a file exists.
    auto shot = TextureSource::LoadFile(path, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), 32);
    EXPECT_EQ(Pixel(shot->pixels(), 16, 16), kGreen);

    // The folder does not exist, so writing must fail. The failure shows up as a logged error
    // naming the path, and the render itself returns normally.
    render->RequestScreenshot(dir.File("no-such-folder/frame.png"));
    render->Render();
    EXPECT_TRUE(log.Contains("no-such-folder/frame.png' not written", LogLevel::Error));
}

TEST(RenderSystemTest, NullBackendScreenshotIsALoggedError) {
    test::TestWorld tw;
    RenderSystem render(std::make_unique<NullBackend>());
    LogCapture log;
    render.RequestScreenshot("shot.png");
    render.Render();
    EXPECT_TRUE(log.Contains("Screenshot 'shot.png' not written", LogLevel::Error));
}

TEST(RenderSystemTest, DrawCallsFollowRunsOfEqualTextureInDrawOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sprites;  // texture index, sorting order, in creation order
        int drawCalls;
    } cases[] = {
        {"one texture", {{0, 0}, {0, 3}, {0, 1}, {0, 0}}, 1},
        {"alternating textures in one order stay in creation order", {{0, 0}, {1, 0}, {0, 0}, {1, 0}}, 4},
        {"interleaved orders", {{0, 0}, {1, 1}, {0, 2}, {1, 3}}, 4},
        {"orders group the textures", {{0, 0}, {1, 1}, {0, 0}, {1, 1}}, 2},
        {"grouped the other way", {{0, 1}, {1, 0}, {0, 1}, {1, 0}, {1, 0}}, 2},
        {"three runs", {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {0, 2}}, 3},
    };
    auto textures = std::vector{rendertest::SolidTexture("a", kRed), rendertest::SolidTexture("b", kBlue)};
    // Sprites are sorted by order and then by creation, and a draw call ends where the texture
    // changes. In "grouped the other way" the sorted textures are b b b a a, two runs; in "three
    // runs" they are a a b b a, where the last a cannot join the first without being drawn under
    // b.
    for (const Case& c : cases) {
        // A new world for each case, so sprites from the case before are not counted.
        test::TestWorld tw;
        rendertest::MakeCamera();
        RenderSystem render(std::make_unique<NullBackend>(540, 960));
        // Each renderer gets its own Sprite object over a shared texture, so sprites must be
        // joined by texture and not by sprite.
        for (auto [texture, order] : c.sprites)
            AddSprite(rendertest::UnitSprite(textures[texture]), {0, 0, 0}, order);
        render.Render();
        const RenderStats& s = render.stats();
        EXPECT_EQ(s.drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(s.spritesDrawn(), static_cast<int>(c.sprites.size())) << c.name;
        // Each sprite is one quad of four vertices and two triangles, however the quads are
        // grouped into calls.
        EXPECT_EQ(s.vertices, 4 * c.sprites.size()) << c.name;
        EXPECT_EQ(s.triangles, 2 * c.sprites.size()) << c.name;
    }
}

TEST(RenderSystemTest, OnlyWhatTheCameraSeesIsDrawn) {
    test::TestWorld tw;
    Camera* camera = rendertest::MakeCamera(8.f);
    RenderSystem render(std::make_unique<NullBackend>(540, 960));
    auto sprite = rendertest::UnitSprite(rendertest::SolidTexture("t", kRed));
    AddSprite(sprite, {0, 0, 0}, 0, "Centre");
    AddSprite(sprite, {4.9f, 0, 0}, 0, "Straddling the right edge");
    AddSprite(sprite, {20, 0, 0}, 0, "Far right");
    AddSprite(sprite, {0, -8.6f, 0}, 0, "Below");
    AddSprite(sprite, {0, 0, -20}, 0, "Behind the camera");
    AddSprite(sprite, {0, 0, 2000}, 0, "Beyond the far plane");
    render.Render();
    // The view reaches 8 × 540/960 = 4.5 units to each side and 8 up and down. The sprite at x =
    // 4.9 starts at 4.4 and is partly visible; the one at y = -8.6 ends at -8.1 and is just
    // outside.
    EXPECT_EQ(render.stats().renderersDrawn, 2);
    EXPECT_EQ(render.stats().renderersCulled, 4);

    // The view now covers x from 15.5 to 24.5, which leaves out all the sprites near the origin.
    camera->transform()->SetPosition({20, 0, -10});
    render.Render();
    EXPECT_EQ(render.stats().renderersDrawn, 1) << "the moved camera sees only the far one";
}

TEST(RenderSystemTest, DisabledInactiveAndSpritelessRenderersDrawNothing) {
    test::TestWorld tw;
    rendertest::MakeCamera();
    RenderSystem render(std::make_unique<NullBackend>(540, 960));
    auto sprite = rendertest::UnitSprite(rendertest::SolidTexture("t", kRed));
    SpriteRenderer* disabled = AddSprite(sprite, {0, 0, 0});
    SpriteRenderer* inactive = AddSprite(sprite, {0, 0, 0});
    SpriteRenderer* empty = AddSprite(nullptr, {0, 0, 0});
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    render.Render();
    EXPECT_EQ(render.stats().renderersDrawn, 0);
    EXPECT_EQ(render.stats().drawCalls, 0);

    // The same three renderers are put right one by one, so the zero above came from their state
    // and not from a scene that could not be drawn.
    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    empty->SetSprite(sprite);
    render.Render();
    EXPECT_EQ(render.stats().renderersDrawn, 3);
    DestroyImmediate(disabled->gameObject());
    render.Render();
    // A destroyed renderer must leave the render system at once, with no frame in between.
    EXPECT_EQ(render.stats().renderersDrawn, 2);
}

TEST(RenderSystemTest, VectorArtIsRasterisedAtTheSizeItIsDrawn) {
    AssetCache::SetRoot(rendertest::FixtureDir());
    test::TestWorld tw;
    rendertest::MakeCamera(8.f);
    auto b = std::make_unique<OffscreenBackend>(540, 960);
    OffscreenBackend* backend = b.get();
    RenderSystem render(std::move(b));
    GameObject* go = GameObject::Create("Ship");
    auto* ship = go->AddComponent<SpriteRenderer>();
    ship->sprite = AssetCache::Load<Sprite>("ship.svg");
    // Refers to the texture held by the ship's sprite, so that sprite must stay assigned for as
    // long as the test looks it up.
    const TextureSource& svg = *ship->sprite->texture;
    // Returns the width in pixels of the texture the backend holds after the given number of
    // frames at this scale, or 0 if it has none.
    const auto widthAtScale = [&](float scale, int frames = 1) {
        go->transform()->SetLocalScale({scale, scale, 1});
        for (int i = 0; i < frames; ++i) render.Render();
        auto info = backend->textures().Find(svg);
        return info ? info->width : 0;
    };
    // ship.svg is 64 px at 40 px per unit, 1.6 units; the frame shows 60 px per unit.
    const float onScreen = 1.6f * 60;
    // 1.6 × 60 is 96 pixels and comes out exact as a float, so comparing it with an int width is
    // sound.
    EXPECT_EQ(widthAtScale(1, 2), onScreen) << "a size held for two frames is rasterised exactly";
    const int growing = widthAtScale(2);
    EXPECT_GE(growing, 2 * onScreen) << "a new size: rounded up while it may still be changing";
    EXPECT_LT(growing, 2 * onScreen * 1.25f);
    // The second frame in a row at scale 2: the size has settled, so the rounded-up texture gives
    // way to one of exactly 192 pixels.
    EXPECT_EQ(widthAtScale(2), 2 * onScreen);
    const int made = backend->textures().rasterisations();
    EXPECT_EQ(widthAtScale(1, 2), onScreen);
    EXPECT_EQ(widthAtScale(2, 2), 2 * onScreen);
    EXPECT_EQ(backend->textures().rasterisations(), made) << "sizes drawn before are kept";

    // The width on screen creeps from 48 to about 66 pixels in 20 steps. At most three new
    // textures are allowed for that, so one rounded-up size has to serve several frames.
    for (int i = 0; i < 20; ++i) widthAtScale(0.5f + 0.01f * i);
    EXPECT_LE(backend->textures().rasterisations(), made + 3)
        << "a sprite that grows a little every frame is not rasterised every frame";
    // The number of sizes kept for one image is limited as well, or a long animation would go on
    // filling memory.
    EXPECT_LE(backend->textures().Find(svg)->sizes, 3);

    EXPECT_FALSE(backend->textures().Find(svg)->hasSilhouette)
        << "the flash texture is made when first drawn";
    ship->material = SpriteMaterial::Flash;
    render.Render();
    EXPECT_TRUE(backend->textures().Find(svg)->hasSilhouette);
}

TEST(RenderSystemTest, VectorArtFollowsTheFrameSize) {
    AssetCache::SetRoot(rendertest::FixtureDir());
    // Everything is built anew on each call, so no texture made for one frame size can be found
    // when testing the other.
    const auto textureWidth = [](int width, int height) {
        test::TestWorld tw;
        rendertest::MakeCamera(8.f);
        auto b = std::make_unique<OffscreenBackend>(width, height);
        OffscreenBackend* backend = b.get();
        RenderSystem render(std::move(b));
        auto* r = GameObject::Create("Ship")->AddComponent<SpriteRenderer>();
        r->sprite = AssetCache::Load<Sprite>("ship.svg");
        render.Render();
        auto info = backend->textures().Find(*r->sprite->texture);
        return info ? info->width : 0;
    };
    const int small = textureWidth(270, 480), large = textureWidth(1080, 1920);
    EXPECT_GE(small, 1.6f * 30);
    // A frame 1920 high shows 1920 / 16 = 120 pixels per unit, so the art needs 192 pixels. One
    // frame was drawn, so the size may still be rounded up, though by less than a quarter.
    EXPECT_GE(large, 1.6f * 120);
    EXPECT_LT(large, 1.6f * 120 * 1.25f);
}
