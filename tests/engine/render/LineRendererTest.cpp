// Line strips: texture repetition along the line, width and colour along it, mitred
// corners and local points.

#include "RenderTestSupport.h"
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// 60 screen pixels per unit, the origin at frame pixel (270, 480).
class LineRendererTest : public ::testing::Test {
protected:
    // The camera is made in the constructor body, when the world and the render system already
    // exist. NullBackend gives a frame size without drawing; the tests read the draw list instead.
    LineRendererTest() : render(std::make_unique<NullBackend>(540, 960)) { rendertest::MakeCamera(8.f); }

    // Leaves width, colour and texture mode at their defaults, so a test sets just what it checks.
    LineRenderer* MakeLine(std::vector<Vector3> points) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->points = std::move(points);
        return line;
    }
    // Renders the whole scene, so the vertices belong to one line only while no other line is
    // alive. The reference points into the render system's draw list, which the next Draw fills
    // anew.
    const std::vector<DrawVertex>& Draw() {
        render.Render();
        return render.drawList().vertices();
    }

    // Declared before the render system, so the world is built first and torn down last.
    test::TestWorld tw;
    RenderSystem render;
    std::shared_ptr<Sprite> stripe =
        rendertest::UnitSprite(rendertest::SolidTexture("stripe", {255, 0, 255, 255}));
};

}  // namespace

TEST_F(LineRendererTest, TextureRepeatsAlongTheLineOneQuadPerRepetition) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        bool textured;
        LineTextureMode mode;
        float scale;
        int quads;
    } cases[] = {
        {"tile once per unit", {{-1.5f, 0, 0}, {1.5f, 0, 0}}, true, LineTextureMode::Tile, 1, 3},
        {"tile twice per unit", {{-1.5f, 0, 0}, {1.5f, 0, 0}}, true, LineTextureMode::Tile, 2, 6},
        {"tile with a half repetition at the end",
         {{0, 0, 0}, {2.5f, 0, 0}},
         true,
         LineTextureMode::Tile,
         1,
         3},
        {"stretch once", {{-1.5f, 0, 0}, {1.5f, 0, 0}}, true, LineTextureMode::Stretch, 1, 1},
        {"stretch three times over two segments",
         {{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}},
         true,
         LineTextureMode::Stretch,
         3,
         4},
        {"untextured: one quad per segment",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
         false,
         LineTextureMode::Tile,
         5,
         2},
    };
    for (const Case& c : cases) {
        LineRenderer* line = MakeLine(c.points);
        if (c.textured) line->texture = {stripe, ""};
        line->textureMode = c.mode;
        line->textureScale = c.scale;
        EXPECT_EQ(Draw().size(), static_cast<size_t>(4 * c.quads)) << c.name;
        EXPECT_EQ(render.stats().drawCalls, 1) << c.name;
        // Destroyed at once, so the next case counts its own quads and not those of this line as
        // well.
        DestroyImmediate(line->gameObject());
    }
}

TEST_F(LineRendererTest, LastTileIsCutWhereTheLineEnds) {
    LineRenderer* line = MakeLine({{0, 0, 0}, {2.5f, 0, 0}});
    line->texture = {stripe, ""};
    line->textureMode = LineTextureMode::Tile;
    const auto& v = Draw();
    ASSERT_EQ(v.size(), 12u);
    // Vertices 8 and 9 are the start and end of the third quad. Only half a unit is left for it,
    // so u stops at 0.5 instead of the texture being squeezed.
    EXPECT_FLOAT_EQ(v[8].uv.x, 0.f);
    EXPECT_FLOAT_EQ(v[9].uv.x, 0.5f);
    EXPECT_NEAR(v[9].position.x, 270 + 2.5f * 60, 1e-3f);
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    LineRenderer* line = MakeLine({{-1, 0, 0}, {1, 0, 0}});
    // Multiplies both widths: 2 * 0.5 = 1 unit, or 60 px, at the start and 0 at the end.
    line->widthMultiplier = 0.5f;
    line->startWidth = 2;
    line->endWidth = 0;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    // Multiplied into both end colours, which halves their alpha: 0.5 * 255 = 127.5 is rounded to
    // 128.
    line->color = {1, 1, 1, 0.5f};
    const auto& v = Draw();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].position.x, 210, 1e-3f);
    EXPECT_NEAR(v[0].position.y - v[3].position.y, 60, 1e-3f) << "one unit wide at the start";
    EXPECT_EQ(v[1].position, v[2].position) << "no width at the end";
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(v[1].color, (Color32{0, 0, 255, 128}));
}

// Vertices 0 to 3 belong to the first segment and 4 to 7 to the second. In each, the first and
// last lie at its start, so 1 meets 4 and 2 meets 7 at the bend.
TEST_F(LineRendererTest, CornersAreMitredSoSegmentsMeet) {
    LineRenderer* line = MakeLine({{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}});
    line->widthMultiplier = 0.5f;
    const auto& v = Draw();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[1].position, v[4].position) << "outer corner shared";
    EXPECT_EQ(v[2].position, v[7].position) << "inner corner shared";
    // The outer corner of a right angle lies at (0.25, -0.25) units from the bend.
    EXPECT_NEAR(v[1].position.x, 270 + 15, 1e-3f);
    // A quarter unit below the bend is 0.25 * 60 = 15 px further down, since frame y grows
    // downwards.
    EXPECT_NEAR(v[1].position.y, 480 + 15, 1e-3f);
}

// Scale comes before position: the end at x = 1 becomes 1 * 2 + 2 = 4 units, or 240 px right of
// the centre.
TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}});
    line->useWorldSpace = false;
    line->transform()->SetPosition({2, 0, 0});
    line->transform()->SetLocalScale({2, 2, 1});
    const auto& v = Draw();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[1].position.x, 270 + 4 * 60, 1e-3f);
}

TEST_F(LineRendererTest, PositionsAreSetByIndexAndBadIndicesAreLogged) {
    LineRenderer* line = MakeLine({});
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 0});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(3, 0, 0));
    LogCapture log;
    // With two points the valid indices are 0 and 1, so 2 is the first one refused.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_TRUE(log.Contains("position 2 is outside the 2 points", LogLevel::Error));
    EXPECT_FALSE(MakeLine({{1, 1, 0}})->hasContent()) << "one point draws nothing";
}
