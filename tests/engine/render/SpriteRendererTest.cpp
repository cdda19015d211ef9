// World bounds of sprite renderers under pivot, flip, scale and rotation; sprites that list
// content regions draw only those on screen.

#include "RenderTestSupport.h"
#include "support/TestWorld.h"

#include "engine/core/AssetCache.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

// Checks where a sprite lies in the world and which parts of it get drawn. The bounds tests place
// a renderer, set its sprite and flips, and read the box straight away without rendering. The
// region test renders through a null backend and reads the draw list, once with the whole sprite
// in view and once with it pushed over the left edge.
TEST(SpriteRendererTest, WorldBoundsHonourPivotFlipScaleAndRotation) {
    test::TestWorld tw;
    // Two units wide, one high.
    auto texture = rendertest::SolidTexture("t", {255, 255, 255, 255}, 200, 100);
    struct Case {
        const char* name;
        Vector2 pivot;
        bool flipX, flipY;
        Vector3 position, scale;
        float rotation;
        Vector2 min, max;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, false, false, {1, 2, 0}, {1, 1, 1}, 0, {0, 1.5f}, {2, 2.5f}},
        {"bottom-left", {0, 0}, false, false, {0, 0, 0}, {1, 1, 1}, 0, {0, 0}, {2, 1}},
        {"custom pivot",
         {0.25f, 0.75f},
         false,
         false,
         {0, 0, 0},
         {1, 1, 1},
         0,
         {-0.5f, -0.75f},
         {1.5f, 0.25f}},
        {"flipped x mirrors about the pivot", {0, 0}, true, false, {0, 0, 0}, {1, 1, 1}, 0, {-2, 0}, {0, 1}},
        {"flipped y", {0, 0}, false, true, {0, 0, 0}, {1, 1, 1}, 0, {0, -1}, {2, 0}},
        {"scaled", {0.5f, 0.5f}, false, false, {0, 0, 0}, {2, 3, 1}, 0, {-2, -1.5f}, {2, 1.5f}},
        {"negative scale", {0, 0}, false, false, {0, 0, 0}, {-1, 1, 1}, 0, {-2, 0}, {0, 1}},
        {"rotated 90 degrees", {0, 0}, false, false, {0, 0, 0}, {1, 1, 1}, 90, {-1, 0}, {0, 2}},
    };
    // The expected boxes follow from a sprite 2 wide and 1 high. With the pivot at (0.25, 0.75) it
    // reaches 0.25 × 2 = 0.5 to the left and 0.75 × 1 down, so it runs from (-0.5, -0.75) to (1.5,
    // 0.25). Turned by 90 degrees, (x, y) becomes (-y, x), so the box from (0, 0) to (2, 1)
    // becomes (-1, 0) to (0, 2).
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        go->transform()->SetPosition(c.position);
        go->transform()->SetLocalScale(c.scale);
        go->transform()->SetEulerAngles({0, 0, c.rotation});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(texture, "s", {}, c.pivot, 100));
        // Set after the sprite and just before the bounds are read, so the bounds must reflect the
        // flips as they are at that moment.
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        const Bounds b = r->bounds();
        // A small tolerance is needed because the sine and cosine of a right angle are not exact
        // in floats.
        EXPECT_NEAR(b.min().x, c.min.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.min().y, c.min.y, 1e-4f) << c.name;
        EXPECT_NEAR(b.max().x, c.max.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.max().y, c.max.y, 1e-4f) << c.name;
    }
}

TEST(SpriteRendererTest, WithoutSpriteTheBoundsAreAPointAtThePosition) {
    test::TestWorld tw;
    GameObject* go = GameObject::Create("Empty");
    go->transform()->SetPosition({3, 4, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(r->hasContent());
    // Without a sprite there is no size to report, but the box still sits at the object's position
    // with z included, not at the world origin.
    EXPECT_EQ(r->bounds(), (Bounds{{3, 4, 1}, {0, 0, 0}}));
}

// regions.svg is 200×100 at 100 pixels per unit with content in its top-left and
// bottom-right 20×10 corners only.
TEST(SpriteRendererTest, ASpriteWithRegionsDrawsOnlyTheRegionsOnScreen) {
    AssetCache::SetRoot(rendertest::FixtureDir());
    test::TestWorld tw;
    rendertest::MakeCamera(8.f);
    RenderSystem render(std::make_unique<NullBackend>(540, 960));
    GameObject* go = GameObject::Create("Stars");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = AssetCache::Load<Sprite>("regions.svg");
    ASSERT_TRUE(r->sprite);
    // Fatal on failure, since the vertex indices used below assume two regions.
    ASSERT_EQ(r->sprite->regions.size(), 2u);

    render.Render();
    const auto& v = render.drawList().vertices();
    ASSERT_EQ(v.size(), 8u) << "one quad per region, nothing for the empty rest";
    // 60 pixels per unit; the sprite's centre at the frame's centre (270, 480), y down.
    EXPECT_NEAR(v[3].position.x, 270 - 60, 1e-3f) << "the top-left region's top-left corner";
    EXPECT_NEAR(v[3].position.y, 480 - 30, 1e-3f);
    EXPECT_NEAR(v[3].uv.x, 0, 1e-6f);
    // Vertices 4 to 7 are the second quad. Within a quad, index 1 is the bottom-right corner and
    // index 3 the top-left, and uv runs from (0, 0) at the image's top left to (1, 1) at its
    // bottom right.
    EXPECT_NEAR(v[5].uv.x, 1, 1e-6f) << "the bottom-right region ends at the image's corner";
    EXPECT_NEAR(v[5].uv.y, 1, 1e-6f);
    EXPECT_NEAR(v[5].position.x, 270 + 60, 1e-3f);

    // The sprite straddles the left edge: its top-left region is off screen.
    go->transform()->SetPosition({-5.35f, 0, 0});
    // The sprite now spans x from -6.35 to -4.35 and the view begins at -4.5. The top-left region
    // ends at -6.15 and is out of sight, while the bottom-right one starts at -4.55 and still
    // shows a strip, so one quad is left.
    render.Render();
    EXPECT_EQ(render.drawList().vertices().size(), 4u);
    EXPECT_NEAR(render.drawList().vertices()[1].uv.x, 1, 1e-6f) << "the bottom-right region is the one drawn";
}
