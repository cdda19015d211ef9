#pragma once
// Comparing a drawn frame with a stored golden image, with a tolerance: a pixel counts as
// different when one of its channels is off by more than kGoldenChannelTolerance, and the
// frame matches while at most 0.5 % of its pixels differ and the mean channel difference
// stays within 1.5. Renderer changes that move edges by a pixel pass; a moved or missing
// element does not.
//
// On a mismatch the drawn frame is kept next to the golden as "<name>.actual.png". Run
// with STARLANCE_UPDATE_GOLDEN=1 (scripts/update-goldens) to write the drawn frame as the
// new golden image instead.

#include "support/ImageCompare.h"

#include "engine/render/TextureSource.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace test {

inline constexpr int kGoldenChannelTolerance = 24;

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
    const ImageDifference d = CompareImages(image->pixels(), expected->pixels(), kGoldenChannelTolerance);
    const int allowed = image->width() * image->height() / 200;  // 0.5 % of the pixels
    if (d.differing > allowed || d.mean > 1.5) {
        fs::copy_file(drawn, actual, fs::copy_options::overwrite_existing);
        std::ostringstream out;
        out << d.differing << " pixels differ by more than " << kGoldenChannelTolerance << " (at most "
            << allowed << " may), the largest difference is " << d.largest << ", the mean " << d.mean
            << " (at most 1.5); the drawn image is at " << actual;
        return out.str();
    }
    fs::remove(actual);
    return "";
}

}  // namespace test
