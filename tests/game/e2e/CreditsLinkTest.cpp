// A headless run of the real game in which the player pauses level 1, opens the credits
// and keeps tapping the middle of the page while it rolls past: the links of the credits
// pass under the finger and each tap on one opens its web address, which a headless run
// logs instead of starting a browser. The text lines around them take no taps.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(CreditsLinkTest, TappingARollingLinkOpensItsAddressInAHeadlessRun) {
    const test::TempDir dir;
    // Pause (top right), Credits in the pause menu, then a tap at the middle of the page
    // every 0.2 s while the credits roll up through it.
    std::string events = R"({ "at": 1.0, "tap": [497, 862] }, { "at": 1.5, "tap": [347, 242] })";
    for (int i = 0; i < 250; ++i)
        events += R"(, { "at": )" + std::to_string(2.0 + 0.2 * i) + R"(, "tap": [270, 480] })";
    const fs::path script = dir.root() / "credits.json";
    std::ofstream(script) << R"({ "screen": [540, 960], "events": [)" << events << "] }";

    // A returning player in the gameplay scene: the level, not the tutorial.
    fs::create_directories(dir.root() / "save");
    ASSERT_TRUE(engine::Prefs::Open((dir.root() / "save" / "prefs.db").string()));
    engine::Prefs::SetString("FirstTimeGame", "no");
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();

    engine::Options o;
    o.scene = "Play";
    o.headless = true;
    o.dataDir = test::kGameData;
    o.saveDir = (dir.root() / "save").string();
    o.inputFile = script.string();
    o.seed = 1;
    o.seconds = 53;
    engine::LogCapture log;
    ASSERT_EQ(engine::Application::Run(o), 0);

    EXPECT_TRUE(log.Contains("Link 'SDL 2' opens https://www.libsdl.org", engine::LogLevel::Info));
    for (const char* address : {"https://www.libsdl.org", "https://box2d.org", "https://openal-soft.org",
                                "https://www.sqlite.org", "https://dejavu-fonts.github.io"})
        EXPECT_TRUE(log.Contains(std::string("Would open ") + address, engine::LogLevel::Info)) << address;
    EXPECT_EQ(log.Count("Link '"), log.Count("Would open ")) << "every tapped link was opened, nothing else";
    EXPECT_FALSE(log.Contains("Link 'Built with'")) << "plain text takes no taps";
}
