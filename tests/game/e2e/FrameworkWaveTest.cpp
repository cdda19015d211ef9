// The framework's wave in the real game: level 3 opens with cruisers over the top edge and
// a portal of seekers and mines, played headless with the sweep script. The wave ends as
// the game's waves do, once everything it made is gone; the dump then holds none of its
// objects, the kills went to player 0's framework scoreboard and the level's progress
// counted down to zero. The framework's HUD, which the level carries, shows the same
// figures: the score padded to eight digits, no enemies left, the completion at 100 %.

#include "ReturningPlayerRun.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/PlayerData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace fs = std::filesystem;
namespace F = Quarnel::Tindral::Framework;

namespace {

struct WaveOutcome {
    int currentWave = -1;
    int frameworkObjects = 0;
    bool gameOver = false;
    std::map<std::string, std::string> hudTexts;  // the framework HUD's texts by element
    float hudBar = -1;                            // the x scale of its progress bar's fill
};

bool IsFrameworkOfTheWave(const nlohmann::json& object) {
    const std::string name = object.value("name", "");
    if (name.rfind("Fw", 0) == 0 || name.rfind("PortalRaid", 0) == 0) return true;
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type == "Quarnel.Salvex.Framework.EnemyAI" || type == "Quarnel.Spawners.Portal" ||
            type == "Quarnel.Salvex.Framework.SimpleSpawner")
            return true;
    }
    return false;
}

void ReadHud(const nlohmann::json& hud, WaveOutcome& out) {
    for (const auto& element : hud.value("children", nlohmann::json::array())) {
        for (const auto& c : element.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Text") out.hudTexts[element.value("name", "")] = c.value("text", "");
        for (const auto& part : element.value("children", nlohmann::json::array()))
            if (part.value("name", "") == "Fill") out.hudBar = part.at("scale").at(0).get<float>();
    }
}

void Walk(const nlohmann::json& object, WaveOutcome& out) {
    if (IsFrameworkOfTheWave(object)) ++out.frameworkObjects;
    if (object.value("name", "") == "FrameworkHud" && object.value("activeInHierarchy", false))
        ReadHud(object, out);
    if (object.value("name", "") == "GameOverPanel") out.gameOver = object.value("active", false);
    for (const auto& c : object.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "LevelManager") out.currentWave = c.value("currentWave", -1);
    for (const auto& child : object.value("children", nlohmann::json::array())) Walk(child, out);
}

WaveOutcome Read(const fs::path& dump) {
    std::ifstream in(dump);
    const nlohmann::json d = nlohmann::json::parse(in);
    WaveOutcome out;
    for (const auto& scene : d.at("scenes"))
        for (const auto& object : scene.value("objects", nlohmann::json::array())) Walk(object, out);
    return out;
}

}  // namespace

// As with level 1, the sweep is no real player and loses some runs; a few seeds are tried
// and one that clears the wave must show what a cleared wave shows.
TEST(FrameworkWaveTest, LevelThreesFrameworkWaveIsClearedByTheGamesShip) {
    const test::TempDir dir;
    bool cleared = false;
    for (uint32_t seed = 1; seed <= 12 && !cleared; ++seed) {
        const fs::path save = dir.root() / ("save" + std::to_string(seed));
        engine::Options o = test::ReturningPlayerRun(save, 3);
        o.inputFile = test::kGameData + "/input/sweep.json";
        o.seed = seed;
        o.seconds = 45;
        ASSERT_EQ(engine::Application::Run(o), 0);

        const WaveOutcome outcome = Read(o.dumpJson);
        if (outcome.gameOver) continue;
        cleared = true;
        EXPECT_GE(outcome.currentWave, 2) << "seed " << seed << ": the next wave came";
        EXPECT_EQ(outcome.frameworkObjects, 0) << "seed " << seed;
        ASSERT_NE(F::PlayerData::Get(0), nullptr);
        EXPECT_GT(F::PlayerData::Get(0)->scoreboard, 0) << "seed " << seed << ": kills credit player 0";
        EXPECT_GE(F::GameData::bodyCount, 1) << "seed " << seed;
        EXPECT_EQ(F::GameData::progress, 0) << "seed " << seed << ": every spawn counted off";
        EXPECT_EQ(F::GameData::progressScale, 8) << "3 cruisers and 5 portal spawns";

        char score[16];
        std::snprintf(score, sizeof score, "%08d", F::PlayerData::Get(0)->scoreboard);
        EXPECT_EQ(outcome.hudTexts.at("Score"), score) << "seed " << seed;
        EXPECT_EQ(outcome.hudTexts.at("Lives"), "Lives 3");
        EXPECT_EQ(outcome.hudTexts.at("Enemies"), "Enemies 0");
        EXPECT_EQ(outcome.hudTexts.at("Done"), "100%");
        EXPECT_TRUE(std::regex_match(outcome.hudTexts.at("SpeedRun"), std::regex("00:00:[1-4][0-9]")))
            << outcome.hudTexts.at("SpeedRun");
        EXPECT_FLOAT_EQ(outcome.hudBar, 1) << "the bar shows the share done";
    }
    EXPECT_TRUE(cleared) << "no seed let the sweep clear the framework wave";
}

// Ships 6 and 7 fire only a beam, the game's own; the beam's damage strip takes part in
// the framework wave's contacts, so the same wave is cleared by the beam alone, with the
// kills credited to player 0 as the bullets' are. Before, the mines and cruisers wrapped
// around the screen until they rammed the ship.
class BeamShipWaveTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(BeamShipWaveTest, LevelThreesFrameworkWaveIsClearedByTheBeam) {
    const auto [selected, jet] = GetParam();
    const test::TempDir dir;
    bool cleared = false;
    for (uint32_t seed = 1; seed <= 6 && !cleared; ++seed) {
        const fs::path save = dir.root() / ("save" + std::to_string(seed));
        engine::Options o = test::ReturningPlayerRun(save, 3, test::kGameData, selected);
        o.inputFile = test::kGameData + "/input/sweep.json";
        o.seed = seed;
        o.seconds = 45;
        engine::LogCapture log;
        ASSERT_EQ(engine::Application::Run(o), 0);
        ASSERT_EQ(log.Count(std::string("Current jet set to: ") + jet), 1) << "the beam ship flew";

        const WaveOutcome outcome = Read(o.dumpJson);
        if (outcome.gameOver) continue;
        cleared = true;
        EXPECT_GE(outcome.currentWave, 2) << "seed " << seed << ": the next wave came";
        EXPECT_EQ(outcome.frameworkObjects, 0) << "seed " << seed;
        ASSERT_NE(F::PlayerData::Get(0), nullptr);
        EXPECT_GT(F::PlayerData::Get(0)->scoreboard, 0) << "seed " << seed << ": beam kills credit player 0";
        EXPECT_GE(F::GameData::bodyCount, 1) << "seed " << seed;
        EXPECT_EQ(F::GameData::progress, 0) << "seed " << seed << ": every spawn counted off";
    }
    EXPECT_TRUE(cleared) << "no seed let " << jet << " clear the framework wave";
}

INSTANTIATE_TEST_SUITE_P(FrameworkWaveTest, BeamShipWaveTest,
                         ::testing::Values(std::make_pair("Player6", "Ship6 Lancer"),
                                           std::make_pair("Player7", "Ship7 Wraith")),
                         [](const auto& info) { return std::string(info.param.first); });
