// The batcher: merging runs of equal state, clip rectangles, the screen-to-frame flip and
// the rasterising demand of vector textures.

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Builds an SVG document of w by h filled by one white rectangle. The size matters to the tests,
// as demand is measured in pixels per texel of it.
std::shared_ptr<TextureSource> SvgSource(int w, int h) {
    std::string error;
    const std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                            "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                            "\" height=\"" + std::to_string(h) + "\" fill=\"#fff\"/></svg>";
    return TextureSource::FromSvg("box", doc, error);
}

}  // namespace

TEST(DrawListTest, EqualBrushAndClipMergeAndAnyChangeStartsACommand) {
    auto a = rendertest::SolidTexture("a", {255, 0, 0, 255});
    auto b = rendertest::SolidTexture("b", {0, 255, 0, 255});
    DrawList list;
    list.Reset(100, 100);
    // All rectangles are the same, so only a change of brush or clip can start a new command.
    const ScreenRect r{0, 0, 10, 10};
    list.AddRect({a.get()}, r, {}, {});
    list.AddRect({a.get()}, r, {}, {});
    list.AddRect({a.get(), SpriteMaterial::Additive}, r, {}, {});
    list.AddRect({b.get(), SpriteMaterial::Additive}, r, {}, {});
    list.SetClip({0, 0, 50, 50});
    list.AddRect({b.get(), SpriteMaterial::Additive}, r, {}, {});
    list.SetClip({0, 0, 60, 50});
    list.AddRect({b.get(), SpriteMaterial::Additive}, r, {}, {});
    // This leaves the same state as the third command, yet a sixth one is expected: a rectangle
    // joins only the command just before it, since joining an earlier one would change the drawing
    // order.
    list.ClearClip();
    list.AddRect({b.get(), SpriteMaterial::Additive}, r, {}, {});

    ASSERT_EQ(list.commands().size(), 6u);
    EXPECT_EQ(list.commands()[0].vertexCount, 8u);
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    EXPECT_EQ(list.commands()[1].firstVertex, 8u);
    // Seven rectangles of four vertices and two triangles each, whether merged or not.
    EXPECT_EQ(list.vertices().size(), 28u);
    EXPECT_EQ(list.triangleCount(), 14u);
    // Indices 6 to 11 belong to the second rectangle of the first command, whose vertices come
    // after the four of the first rectangle.
    EXPECT_EQ(*std::min_element(list.indices().begin() + 6, list.indices().begin() + 12), 4u)
        << "indices count from the command's first vertex";

    // The same list is used for frame after frame, so Reset has to drop the commands and vertices
    // of the last one.
    list.Reset(100, 100);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawListTest, ScreenCoordinatesAreStoredTopDownAndClipsConvertToFramePixels) {
    DrawList list;
    list.Reset(200, 100);
    list.SetClip({10, 20, 30, 40});
    list.AddRect({}, {10, 20, 30, 40}, {}, {});
    const DrawCommand& c = list.commands().front();
    ASSERT_TRUE(c.clipped);
    // The clip is given by its bottom-left corner and stored by its top-left one: its top edge is
    // 20 + 40 = 60 above the bottom, which is 100 - 60 = 40 from the top. Width and height stay as
    // they are.
    EXPECT_EQ(c.clip, (PixelBox{10, 40, 30, 40}));
    const auto& v = list.vertices();
    EXPECT_EQ(v[0].position, Vector2(10, 80))
        << "bottom-left corner, 20 px above the bottom of a 100 px frame";
    EXPECT_EQ(v[2].position, Vector2(40, 40)) << "top-right corner";
    // Texture v runs downwards too, so the bottom-left corner of the rectangle has v 1 and the
    // top-right one has v 0.
    EXPECT_EQ(v[0].uv, Vector2(0, 1));
    EXPECT_EQ(v[2].uv, Vector2(1, 0));
}

TEST(DrawListTest, VectorTexturesRecordTheLargestPixelsPerTexelOfTheFrame) {
    auto svg = SvgSource(50, 20);
    ASSERT_TRUE(svg);
    auto raster = rendertest::SolidTexture("raster", {255, 255, 255, 255}, 50, 20);
    DrawList list;
    list.Reset(400, 400);
    // 100 px across 50 texels ask for 2 px per texel, and the next rectangle for only 0.5. The
    // smaller, later one must not lower the figure.
    list.AddRect({svg.get()}, {0, 0, 100, 40}, {}, {});
    list.AddRect({svg.get()}, {0, 0, 25, 10}, {}, {});
    // Half of the texture across 150 px: 6 px per texel.
    list.AddRect({svg.get()}, {0, 0, 150, 60}, {0, 0, 0.5f, 0.5f}, {});
    // At 500 px across 50 texels this would be 10, more than any of the vector draws, so a demand
    // recorded for it could not go unnoticed.
    list.AddRect({raster.get()}, {0, 0, 500, 200}, {}, {});
    EXPECT_FLOAT_EQ(list.DemandFor(svg.get()), 6.f);
    EXPECT_FLOAT_EQ(list.DemandFor(raster.get()), 0.f) << "raster textures are never rasterised again";

    // A rotated quad: 100 texels along an edge 141 px long.
    list.Reset(400, 400);
    auto square = SvgSource(100, 100);
    // The edge from (100, 0) to (200, 100) is 141.42 px long. Measuring the bounding box instead
    // of the edges would give 200 / 100 = 2 rather than 1.4142.
    const Vector2 diamond[4] = {{100, 0}, {200, 100}, {100, 200}, {0, 100}};
    list.AddQuad({square.get()}, diamond, UvRect{}, Color32{});
    EXPECT_NEAR(list.DemandFor(square.get()), 1.4142f, 1e-3f);
}

// SDL's software renderer blits a quad only when its triangles share the top-left to
// bottom-right diagonal, top-left last in the first triangle and bottom-right first.
TEST(DrawListTest, UprightQuadsSplitAlongTheTopLeftToBottomRightDiagonalHoweverFlipped) {
    const struct {
        const char* name;
        float sx, sy;  // flips of the corner order
    } cases[] = {{"upright", 1, 1}, {"flipX", -1, 1}, {"flipY", 1, -1}, {"both", -1, -1}};
    for (const auto& c : cases) {
        DrawList list;
        list.Reset(100, 100);
        const Vector2 centre{50, 50};
        // Unflipped, the corners run bottom-left, bottom-right, top-right, top-left. A factor of
        // -1 swaps sides, so the first corner handed over may be any of the four while the area
        // covered stays x 40 to 60, y 45 to 55.
        const Vector2 corners[4] = {
            centre + Vector2(-10 * c.sx, -5 * c.sy), centre + Vector2(10 * c.sx, -5 * c.sy),
            centre + Vector2(10 * c.sx, 5 * c.sy), centre + Vector2(-10 * c.sx, 5 * c.sy)};
        list.AddQuad({}, corners, UvRect{}, Color32{});
        const auto& v = list.vertices();
        const auto& i = list.indices();
        ASSERT_EQ(i.size(), 6u) << c.name;
        // Looked up through the indices, because a flip changes which vertex is at the top-left.
        // Stored positions run top-down, so the top-left corner is the one with the smaller y, 45.
        const Vector2 topLeft = v[i[2]].position, bottomRight = v[i[0]].position;
        EXPECT_EQ(topLeft, Vector2(40, 45)) << c.name;
        EXPECT_EQ(bottomRight, Vector2(60, 55)) << c.name;
        // The second triangle starts at the top-left and ends at the bottom-right, so both
        // triangles share that diagonal by the very same vertices.
        EXPECT_EQ(i[3], i[2]) << c.name;
        EXPECT_EQ(i[5], i[0]) << c.name;
    }
}
