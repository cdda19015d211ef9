/*
 * Makes altered copies of an image on the CPU and leaves the source as it was. The turn works
 * backwards: for each output pixel it finds the point of the source that lands there and blends
 * the four texels around it. The blend runs on colours premultiplied by alpha, which is divided
 * out again at the end because PixelBuffer holds straight colour.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBuffer MakeSilhouette(const PixelBuffer& source) {
    PixelBuffer out = source;
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;
        out.rgba[i + 1] = 255;
        out.rgba[i + 2] = 255;
    }
    return out;
}

namespace {

// Texel (x, y) premultiplied by its alpha, clear outside the image.
void Premultiplied(const PixelBuffer& src, int x, int y, float (&out)[4]) {
    if (x < 0 || y < 0 || x >= src.width || y >= src.height) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    const uint8_t* p = src.At(x, y);
    const float a = p[3] / 255.f;
    out[0] = p[0] * a;
    out[1] = p[1] * a;
    out[2] = p[2] * a;
    out[3] = p[3];
}

}  // namespace

PixelBuffer MakeTurned(const PixelBuffer& source, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    // Less a thousandth, so a quarter turn's rounding error does not add a column.
    const int outW = std::max(1, static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s) - 1e-3f)));
    // A 10 by 4 image turned a quarter comes out 4 by 10. An empty source still gives one clear
    // pixel.
    const int outH = std::max(1, static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c) - 1e-3f)));
    PixelBuffer out(outW, outH);
    const float cx = outW * 0.5f, cy = outH * 0.5f;
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            // Back from the turned pixel's centre to the source, bilinear between texel centres.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float sx = c * dx + s * dy + w * 0.5f - 0.5f, sy = -s * dx + c * dy + h * 0.5f - 0.5f;
            // Floor, not a plain cast: at -0.3 a cast would give texel 0 and a negative weight,
            // where floor gives -1 and 0.7.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            float t00[4], t10[4], t01[4], t11[4];
            Premultiplied(source, x0, y0, t00);
            Premultiplied(source, x0 + 1, y0, t10);
            Premultiplied(source, x0, y0 + 1, t01);
            Premultiplied(source, x0 + 1, y0 + 1, t11);
            float v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = (t00[k] * (1 - fx) + t10[k] * fx) * (1 - fy) + (t01[k] * (1 - fx) + t11[k] * fx) * fy;
            uint8_t* o = out.At(x, y);
            // Halfway between an opaque 200 and a clear texel, v is 100 and a is 0.5, so the
            // colour comes back as 200 and edges do not darken.
            const float a = v[3] / 255.f;
            for (int k = 0; k < 3; ++k)
                o[k] = a > 0 ? static_cast<uint8_t>(std::clamp(v[k] / a + 0.5f, 0.f, 255.f)) : 0;
            o[3] = static_cast<uint8_t>(std::clamp(v[3] + 0.5f, 0.f, 255.f));
        }
    return out;
}

}  // namespace engine
