// The look of the real game, guarded by stored pictures: a frame of level 1 in flight (the
// ship, a wave, bullets, explosions, the HUD over the background) and the background
// alone (the stress scene with nothing in it). Drawn headless by the offscreen software
// back end, from a seeded run with the sweeping input script.

#include "support/GameWorld.h"
#include "support/ImageCompare.h"

#include "engine/app/Application.h"
#include "engine/render/TextureSource.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr int kChannelTolerance = 24;         // out of 255
constexpr double kDifferingFraction = 0.002;  // of all pixels
}  // namespace

TEST(GameplayPictureTest, GameplayFrameAndBackgroundMatchTheirStoredPictures) {
    const struct {
        const char* name;
        const char* scene;
        const char* stress;
        double at;
    } cases[] = {{"gameplay", "Play", "", 9}, {"background", "Stress", "0,0,0", 3}};
    const fs::path work = fs::temp_directory_path() / ("starlance-pictures-" + std::to_string(::getpid()));
    const std::string golden = std::string(STARLANCE_SOURCE_DIR) + "/tests/game/e2e/golden/";
    for (const auto& c : cases) {
        fs::remove_all(work);
        fs::create_directories(work);
        // A returning player: the level, not the tutorial.
        engine::Prefs::Open((work / "save" / "prefs.db").string());
        engine::Prefs::SetString("FirstTimeGame", "no");
        engine::Prefs::Close();
        engine::Options o;
        o.headless = true;
        o.dataDir = test::kGameData;
        o.saveDir = (work / "save").string();
        o.inputFile = test::kGameData + "/input/sweep.json";
        o.seed = 1;
        o.scene = c.scene;
        o.stress = c.stress;
        o.screenshotFile = (work / "frame.png").string();
        o.screenshotAt = c.at;
        o.seconds = c.at + 0.1;
        ASSERT_EQ(engine::Application::Run(o), 0) << c.name;

        std::string error;
        auto actual = engine::TextureSource::LoadFile(o.screenshotFile, error);
        ASSERT_TRUE(actual) << c.name << ": " << error;
        const std::string expectedPath = golden + c.name + ".png";
        const std::string actualPath = golden + c.name + ".actual.png";
        auto expected = engine::TextureSource::LoadFile(expectedPath, error);
        if (!expected) {
            fs::copy_file(o.screenshotFile, actualPath, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << "no stored picture at " << expectedPath << "; the frame was written to "
                          << actualPath;
            continue;
        }
        const test::ImageDifference d =
            test::CompareImages(actual->pixels(), expected->pixels(), kChannelTolerance);
        const double fraction = double(d.differing) / (actual->width() * actual->height());
        if (fraction > kDifferingFraction)
            fs::copy_file(o.screenshotFile, actualPath, fs::copy_options::overwrite_existing);
        else
            fs::remove(actualPath);
        EXPECT_LE(fraction, kDifferingFraction)
            << c.name << ": " << d.differing << " pixels differ by more than " << kChannelTolerance
            << " (largest difference " << d.largest << "); the frame was written to " << actualPath;
    }
    fs::remove_all(work);
}
