/*
 * Works on a copy, stepping four bytes at a time and skipping any incomplete pixel at the end.
 */
#include "engine/render/PixelBuffer.h"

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

}  // namespace engine
