// The fixture canvas (panel, texts, a half-filled bar and a dial, a slider, toggles, a
// button and a clipped, scrolled level map) drawn by the offscreen software renderer
// matches the stored image within a tolerance.

#include "UiTestSupport.h"
#include "support/TempDir.h"

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureSource.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

struct Difference {
    int differing = 0;  // pixels with a channel off by more than kChannelTolerance
    int largest = 0;    // the largest channel difference
    double mean = 0;    // mean channel difference
};

constexpr int kChannelTolerance = 24;

Difference Compare(const PixelBuffer& a, const PixelBuffer& b) {
    Difference d;
    long long total = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
            for (int c = 0; c < 4; ++c) total += std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
            d.largest = std::max(d.largest, worst);
            d.differing += worst > kChannelTolerance ? 1 : 0;
        }
    }
    d.mean = static_cast<double>(total) / (static_cast<double>(a.width) * a.height * 4);
    return d;
}

std::shared_ptr<TextureSource> LoadPng(const std::string& path) {
    std::string error;
    return TextureSource::LoadFile(path, error);
}

}  // namespace

TEST(CanvasScreenshotTest, TheFixtureCanvasMatchesItsStoredImage) {
    auto backend = std::make_unique<OffscreenBackend>(360, 640);
    ASSERT_TRUE(backend->valid());
    RenderSystem render(std::move(backend));
    test::FixtureWorld w(&render);
    ASSERT_TRUE(w.report.ok()) << w.report.issues().front().ToString();

    const std::string goldenDir = std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/ui/golden/";
    const std::string golden = goldenDir + "canvas.png";
    const std::string actual = goldenDir + "canvas.actual.png";
    const test::TempDir dir;
    const std::string drawn = dir.File("canvas.png");
    w.tw.Step();  // the first frame lays out and settles
    render.RequestScreenshot(drawn);
    w.tw.Step();
    auto image = LoadPng(drawn);
    ASSERT_TRUE(image) << "no screenshot at " << drawn;
    auto expected = LoadPng(golden);
    if (!expected || expected->width() != image->width() || expected->height() != image->height()) {
        std::filesystem::copy_file(drawn, actual, std::filesystem::copy_options::overwrite_existing);
        FAIL() << "no stored image of that size at " << golden << "; the drawn one is at " << actual;
    }
    const Difference d = Compare(image->pixels(), expected->pixels());
    const int allowed = image->width() * image->height() / 200;  // 0.5 % of the pixels
    if (d.differing > allowed || d.mean > 1.5) {
        std::filesystem::copy_file(drawn, actual, std::filesystem::copy_options::overwrite_existing);
        FAIL() << d.differing << " pixels differ by more than " << kChannelTolerance << " (at most "
               << allowed << " may), the largest difference is " << d.largest << ", the mean " << d.mean
               << " (at most 1.5); the drawn image is at " << actual;
    }
    std::filesystem::remove(actual);
}
