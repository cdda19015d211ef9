// Turned copies of an image, which the software renderer copies instead of filling turned
// triangles.

#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A 4×2 image: the left half red, the right half blue, all opaque.
PixelBuffer RedLeftBlueRight() {
    PixelBuffer px(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = px.At(x, y);
            p[0] = x < 2 ? 255 : 0;
            p[2] = x < 2 ? 0 : 255;
            p[3] = 255;
        }
    return px;
}

}  // namespace

TEST(PixelBufferTest, TurnedCopiesKeepTheImageWholeInTheRightPlace) {
    const PixelBuffer source = RedLeftBlueRight();
    const struct {
        float degrees;
        int width, height;
        int redX, redY, blueX, blueY;  // a pixel that must be red, one that must be blue
    } cases[] = {
        {0, 4, 2, 0, 0, 3, 1},
        {90, 2, 4, 0, 0, 1, 3},  // clockwise on screen: the left end goes to the top
        {180, 4, 2, 3, 1, 0, 0},
        {-90, 2, 4, 1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        const PixelBuffer t = MakeTurned(source, c.degrees * 3.14159265f / 180.f);
        ASSERT_EQ(t.width, c.width) << c.degrees;
        ASSERT_EQ(t.height, c.height) << c.degrees;
        const uint8_t* red = t.At(c.redX, c.redY);
        const uint8_t* blue = t.At(c.blueX, c.blueY);
        EXPECT_GT(red[0], 200) << c.degrees;
        EXPECT_LT(red[2], 60) << c.degrees;
        EXPECT_GT(blue[2], 200) << c.degrees;
        EXPECT_LT(blue[0], 60) << c.degrees;
    }
    const PixelBuffer diagonal = MakeTurned(source, 3.14159265f / 4);
    EXPECT_EQ(diagonal.width, 5);
    EXPECT_EQ(diagonal.height, 5);
    EXPECT_EQ(diagonal.At(0, 0)[3], 0) << "what lies outside the image is clear";
}
