// A framework boss in the real game: level 2 ends with the claw boss. On a copy of the data
// whose level 2 is that wave alone, the sweep script plays it headless: the claw fights
// (its gun fires, it punches), the game's bullets wear it down, and once it is destroyed
// its wave reports the end, so the level is complete and saved, and the kill went to
// player 0's framework scoreboard.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
namespace F = Quarnel::Tindral::Framework;

namespace {

struct Outcome {
    int claws = 0;
    bool levelComplete = false;
    bool gameOver = false;
};

void Walk(const nlohmann::json& object, Outcome& out) {
    for (const auto& c : object.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "Quarnel.Wyrmfleet.ClawBoss") ++out.claws;
    const std::string name = object.value("name", "");
    if (name == "LevelCompletePanel") out.levelComplete = object.value("active", false);
    if (name == "GameOverPanel") out.gameOver = object.value("active", false);
    for (const auto& child : object.value("children", nlohmann::json::array())) Walk(child, out);
}

Outcome Read(const fs::path& dump) {
    std::ifstream in(dump);
    const nlohmann::json d = nlohmann::json::parse(in);
    Outcome out;
    for (const auto& scene : d.at("scenes"))
        for (const auto& object : scene.value("objects", nlohmann::json::array())) Walk(object, out);
    return out;
}

// The game's data with level 7 cut down to its last wave, the claw boss.
fs::path ClawLevelData(const fs::path& root) {
    const fs::path data = root / "data";
    fs::copy(test::kGameData, data, fs::copy_options::recursive);
    const fs::path level = data / "templates/levels/level7.json";
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    const std::string cut = std::regex_replace(text.str(), std::regex(R"("waves": \[[^\]]*\])"),
                                               R"("waves": ["@templates/waves/fw_claw_boss"])");
    EXPECT_NE(cut, text.str()) << "level 7 lists its waves";
    EXPECT_NE(cut.find("\"isLevelHasBoss\": true"), std::string::npos);
    std::ofstream(level) << cut;
    return data;
}

}  // namespace

TEST(FrameworkBossTest, TheClawBossDestroyedByTheGamesShipEndsItsWaveAndTheLevel) {
    const test::TempDir dir;
    const fs::path data = ClawLevelData(dir.root());
    const fs::path save = dir.root() / "save";
    fs::create_directories(save);
    ASSERT_TRUE(engine::Prefs::Open((save / "prefs.db").string()));
    engine::Prefs::SetInt("highestSavedLevel", 6);  // level 7
    engine::Prefs::SetString("FirstTimeGame", "no");  // the tutorial was played
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    F::PlayerData::_data.clear();
    F::GameData::bodyCount = 0;

    engine::Options o;
    o.scene = "Play";
    o.headless = true;
    o.dataDir = data.string();
    o.saveDir = save.string();
    o.inputFile = test::kGameData + "/input/sweep.json";
    o.seed = 3;
    o.seconds = 40;
    o.dumpJson = (save / "dump.json").string();
    engine::LogCapture log;
    ASSERT_EQ(engine::Application::Run(o), 0);

    const Outcome outcome = Read(o.dumpJson);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(outcome.claws, 0) << "the claw was destroyed";
    EXPECT_TRUE(outcome.levelComplete) << "its wave, the level's last, reported its end";
    ASSERT_TRUE(engine::Prefs::Open((save / "prefs.db").string()));
    EXPECT_EQ(engine::Prefs::GetInt("highestSavedLevel"), 7);
    engine::Prefs::Close();
    ASSERT_NE(F::PlayerData::Get(0), nullptr);
    EXPECT_GT(F::PlayerData::Get(0)->scoreboard, 0) << "the kill credits player 0";
    EXPECT_EQ(F::GameData::bodyCount, 1);
    EXPECT_FALSE(log.Contains("ClawBoss", engine::LogLevel::Warning)) << "gun, renderer and ship all found";
}
