#pragma once
// Comparing a drawn frame with a stored golden image, with a tolerance: a pixel counts as
// different when one of its channels is off by more than kChannelTolerance, and the
// frame matches while at most 0.5 % of its pixels differ and the mean channel difference
// stays within 1.5. Renderer changes that move edges by a pixel pass; a moved or missing
// element does not.
//
// On a mismatch the drawn frame is kept next to the golden as "<name>.actual.png". Run
// with STARLANCE_UPDATE_GOLDEN=1 (scripts/update-goldens) to write the drawn frame as the
// new golden image instead.

#include "engine/render/PixelBuffer.h"
#include "engine/render/TextureSource.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace test {

struct ImageDifference {
    int differing = 0;  // pixels with a channel off by more than kChannelTolerance
    int largest = 0;    // the largest channel difference
    double mean = 0;    // mean channel difference
};

inline constexpr int kChannelTolerance = 24;

inline ImageDifference CompareImages(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    ImageDifference d;
    long long total = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                const int diff = std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
                worst = std::max(worst, diff);
                total += diff;
            }
            d.largest = std::max(d.largest, worst);
            d.differing += worst > kChannelTolerance ? 1 : 0;
        }
    }
    d.mean = static_cast<double>(total) / (static_cast<double>(a.width) * a.height * 4);
    return d;
}

// Empty when the frame drawn at `drawn` matches the golden image at `golden`; otherwise
// what differs (and the drawn frame is kept as the ".actual.png" beside the golden).
inline std::string MatchGolden(const std::string& drawn, const std::string& golden) {
    namespace fs = std::filesystem;
    const std::string actual = fs::path(golden).replace_extension(".actual.png").string();
    std::string error;
    auto image = engine::TextureSource::LoadFile(drawn, error);
    if (!image) return "no drawn frame at " + drawn + ": " + error;
    if (const char* update = std::getenv("STARLANCE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        fs::copy_file(drawn, golden, fs::copy_options::overwrite_existing);
        fs::remove(actual);
        return "";
    }
    auto expected = engine::TextureSource::LoadFile(golden, error);
    if (!expected || expected->width() != image->width() || expected->height() != image->height()) {
        fs::copy_file(drawn, actual, fs::copy_options::overwrite_existing);
        return "no stored image of that size at " + golden + "; the drawn one is at " + actual +
               " (STARLANCE_UPDATE_GOLDEN=1 stores it)";
    }
    const ImageDifference d = CompareImages(image->pixels(), expected->pixels());
    const int allowed = image->width() * image->height() / 200;  // 0.5 % of the pixels
    if (d.differing > allowed || d.mean > 1.5) {
        fs::copy_file(drawn, actual, fs::copy_options::overwrite_existing);
        std::ostringstream out;
        out << d.differing << " pixels differ by more than " << kChannelTolerance << " (at most " << allowed
            << " may), the largest difference is " << d.largest << ", the mean " << d.mean
            << " (at most 1.5); the drawn image is at " << actual;
        return out.str();
    }
    fs::remove(actual);
    return "";
}

}  // namespace test
