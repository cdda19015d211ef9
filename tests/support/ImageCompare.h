#pragma once
// Compares a drawn frame with a stored picture, pixel by pixel with a tolerance per
// channel: rendering tests allow small differences (filtering, rounding) but not a
// changed look.

#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>

namespace test {

struct ImageDifference {
    int differing = 0;  // pixels with a channel off by more than the tolerance
    int largest = 0;    // the largest channel difference seen
    double mean = 0;    // the mean channel difference
};

inline ImageDifference CompareImages(const engine::PixelBuffer& a, const engine::PixelBuffer& b,
                                     int tolerance) {
    ImageDifference d;
    if (a.width != b.width || a.height != b.height) return {a.width * a.height, 255};
    long long total = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int diff = std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
            worst = std::max(worst, diff);
            total += diff;
        }
        d.largest = std::max(d.largest, worst);
        if (worst > tolerance) ++d.differing;
    }
    if (!a.rgba.empty()) d.mean = static_cast<double>(total) / static_cast<double>(a.rgba.size());
    return d;
}

}  // namespace test
