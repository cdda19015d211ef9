#pragma once
// PixelBuffer: an image in memory as straight (not premultiplied) RGBA, one byte per
// channel, rows from top to bottom. Decoding and rasterising produce it on the CPU, so
// headless runs and tests never need a GPU or a video driver.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    int pitch() const { return width * 4; }
    uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// The same image with every colour turned white and the alpha kept: what the flash
// material draws.
PixelBuffer MakeSilhouette(const PixelBuffer& source);

// The image turned by `radians` about its centre (clockwise on screen, as y runs down),
// filtered, in the smallest box that holds it whole; what lies outside the image is clear.
PixelBuffer MakeTurned(const PixelBuffer& source, float radians);

}  // namespace engine
