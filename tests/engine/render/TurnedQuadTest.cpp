// Turned art through the software renderer: whichever of its paths draws a quad (a copy
// when upright, a copy of a turned texture when small, triangles otherwise), the image
// lands where its corners say, the right way round and unsquashed.

#include "RenderTestSupport.h"

#include "engine/render/OffscreenBackend.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr int kFrame = 256;
constexpr Color32 kBody{128, 128, 128, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// A grey image with a red square in its top-left corner and a green one in its top-right,
// each a quarter of the shorter side: together they pin where the image is and which way
// round it is drawn.
PixelBuffer MarkedImage(int w, int h) {
    PixelBuffer px(w, h);
    const int mark = std::min(w, h) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c = kBody;
            if (y < mark && x < mark) c = kRed;
            if (y < mark && x >= w - mark) c = kGreen;
            uint8_t* p = px.At(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return px;
}

// The image inside a clear margin of `margin` pixels, as one part of a sheet.
PixelBuffer InMargin(const PixelBuffer& image, int margin) {
    PixelBuffer px(image.width + 2 * margin, image.height + 2 * margin);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.At(0, y), image.pitch(), px.At(margin, y + margin));
    return px;
}

// The same image as SVG, natural size w × h.
std::string MarkedSvg(int w, int h) {
    const int mark = std::min(w, h) / 4;
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}'>"
        "<rect width='{0}' height='{1}' fill='#808080'/><rect width='{2}' height='{2}' fill='#ff0000'/>"
        "<rect x='{3}' width='{2}' height='{2}' fill='#00ff00'/></svg>",
        w, h, mark, w - mark);
}

struct Found {
    int left = kFrame, top = kFrame, right = -1, bottom = -1;  // box of drawn pixels, y down
    Vector2 red, green;                                        // centres of the marks, y up
};

bool Reddish(const uint8_t* p) {
    return p[0] > 200 && p[1] < 60 && p[2] < 60;
}
bool Greenish(const uint8_t* p) {
    return p[1] > 200 && p[0] < 60 && p[2] < 60;
}

Found Measure(const PixelBuffer& px) {
    Found f;
    Vector2 red{}, green{};
    int reds = 0, greens = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const uint8_t* p = px.At(x, y);
            if (p[0] + p[1] + p[2] < 60) continue;
            f.left = std::min(f.left, x), f.right = std::max(f.right, x);
            f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
            const Vector2 centre(x + 0.5f, static_cast<float>(px.height - y) - 0.5f);
            if (Reddish(p)) red += centre, ++reds;
            if (Greenish(p)) green += centre, ++greens;
        }
    if (reds) f.red = red / static_cast<float>(reds);
    if (greens) f.green = green / static_cast<float>(greens);
    return f;
}

// Draws `uv` of the texture as a w × h box turned by `degrees` (anticlockwise on screen)
// about the frame's centre.
PixelBuffer DrawTurned(OffscreenBackend& backend, const TextureSource& texture, const UvRect& uv, float w,
                       float h, float degrees) {
    const float a = glm::radians(degrees);
    const Vector2 x(std::cos(a), std::sin(a)), y(-std::sin(a), std::cos(a));
    const Vector2 c(kFrame / 2.f, kFrame / 2.f);
    const Vector2 corners[4] = {c - x * (w / 2) - y * (h / 2), c + x * (w / 2) - y * (h / 2),
                                c + x * (w / 2) + y * (h / 2), c - x * (w / 2) + y * (h / 2)};
    DrawList list;
    list.Reset(kFrame, kFrame);
    list.AddQuad({&texture, SpriteMaterial::Default}, corners, uv, Color32{});
    backend.BeginFrame({0, 0, 0, 1}, {0, 0, kFrame, kFrame});
    backend.Submit(list);
    return backend.ReadPixels();
}

}  // namespace

TEST(TurnedQuadTest, SoftwareRendererDrawsNonSquareArtAtEveryAngleWhereItsCornersAre) {
    struct Art {
        const char* name;
        int width, height;
        bool vector;
        float scale;        // drawn pixels per image pixel
        int margin;         // > 0: the image is part of a sheet, so never a turned copy
        float stretch = 1;  // the height drawn that much more
    } arts[] = {
        {"small raster", 48, 24, false, 1, 0},
        {"large raster", 96, 48, false, 1, 0},
        {"large raster, tall", 48, 96, false, 1, 0},
        {"large raster, stretched", 96, 48, false, 1, 0, 1.5f},
        {"large raster, part of a sheet", 96, 48, false, 1, 4},
        {"small raster, part of a sheet", 48, 24, false, 1, 4},
        {"vector art at its size", 160, 120, true, 1, 0},
        {"vector art drawn larger", 80, 60, true, 1.5f, 0},
        {"vector art drawn smaller", 160, 120, true, 0.75f, 0},
    };
    const float angles[] = {0, 90, -90, 180, 270, 45, -80};
    for (const Art& art : arts) {
        OffscreenBackend backend(kFrame, kFrame);
        ASSERT_TRUE(backend.valid());
        std::string error;
        std::shared_ptr<TextureSource> texture =
            art.vector ? TextureSource::FromSvg(art.name, MarkedSvg(art.width, art.height), error)
                       : TextureSource::FromPixels(art.name,
                                                   InMargin(MarkedImage(art.width, art.height), art.margin));
        ASSERT_TRUE(texture) << error;
        const float sheetW = static_cast<float>(art.width + 2 * art.margin),
                    sheetH = static_cast<float>(art.height + 2 * art.margin);
        const UvRect uv{art.margin / sheetW, art.margin / sheetH, 1 - art.margin / sheetW,
                        1 - art.margin / sheetH};
        const float w = art.width * art.scale, h = art.height * art.scale * art.stretch;
        const float mark = std::min(art.width, art.height) / 4 * art.scale;
        for (float degrees : angles) {
            // Twice, so vector art is drawn from the texture made at its settled size.
            DrawTurned(backend, *texture, uv, w, h, degrees);
            const Found f = Measure(DrawTurned(backend, *texture, uv, w, h, degrees));
            const std::string at = fmt::format("{} at {}°", art.name, degrees);
            const float a = glm::radians(degrees);
            const Vector2 x(std::cos(a), std::sin(a)), y(-std::sin(a), std::cos(a));
            const Vector2 c(kFrame / 2.f, kFrame / 2.f);
            const float boxW = std::fabs(w * x.x) + std::fabs(h * y.x),
                        boxH = std::fabs(w * x.y) + std::fabs(h * y.y);
            EXPECT_NEAR(f.right - f.left + 1, boxW, 2.5f) << at << ": width drawn";
            EXPECT_NEAR(f.bottom - f.top + 1, boxH, 2.5f) << at << ": height drawn";
            EXPECT_NEAR((f.left + f.right + 1) / 2.f, c.x, 1.5f) << at << ": centre x";
            const float markH = mark * art.stretch;
            const Vector2 red = c - x * (w / 2 - mark / 2) + y * (h / 2 - markH / 2);
            const Vector2 green = c + x * (w / 2 - mark / 2) + y * (h / 2 - markH / 2);
            EXPECT_LT(glm::length(f.red - red), 2.f) << at << ": top-left corner at " << f.red.x << ","
                                                     << f.red.y << ", not " << red.x << "," << red.y;
            EXPECT_LT(glm::length(f.green - green), 2.f)
                << at << ": top-right corner at " << f.green.x << "," << f.green.y << ", not " << green.x
                << "," << green.y;
        }
    }
}
