// The framework bosses in the real game: level 7 ends with the claw boss, level 11 with the
// serpent. On a copy of the data whose level is that wave alone, the sweep script plays
// the claw headless and the autoplay pilot the serpent: the boss fights (its gun fires,
// the claw punches, the serpent hunts the ship), the game's bullets wear it down, and once
// it (the serpent's head) is destroyed its wave reports the end, so the level is complete
// and saved, and the kill went to player 0's framework scoreboard.

#include "ReturningPlayerRun.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/services/Analytics.h"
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
    int serpents = 0;  // heads
    int serpentLinks = 0;
    bool levelComplete = false;
    bool gameOver = false;
};

void Walk(const nlohmann::json& object, Outcome& out) {
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        out.claws += type == "Quarnel.Wyrmfleet.ClawBoss";
        out.serpents += type == "Quarnel.Wyrmfleet.Serpent";
        out.serpentLinks += type == "Quarnel.Wyrmfleet.SerpentBody";
    }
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

// The game's data with level `number` cut down to its last wave, the boss `wave`.
fs::path BossLevelData(const fs::path& root, int number, const std::string& wave) {
    const fs::path data = root / "data";
    fs::copy(test::kGameData, data, fs::copy_options::recursive);
    const fs::path level = data / ("templates/levels/level" + std::to_string(number) + ".json");
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    EXPECT_TRUE(std::regex_search(text.str(), std::regex("\"@templates/waves/" + wave + "\"\\s*\\]")))
        << "the boss is level " << number << "'s last wave";
    const std::string cut = std::regex_replace(text.str(), std::regex(R"("waves": \[[^\]]*\])"),
                                               "\"waves\": [\"@templates/waves/" + wave + "\"]");
    EXPECT_NE(cut, text.str()) << "level " << number << " lists its waves";
    EXPECT_NE(cut.find("\"isLevelHasBoss\": true"), std::string::npos);
    std::ofstream(level) << cut;
    return data;
}

}  // namespace

TEST(FrameworkBossTest, TheClawBossDestroyedByTheGamesShipEndsItsWaveAndTheLevel) {
    const test::TempDir dir;
    const fs::path data = BossLevelData(dir.root(), 7, "fw_claw_boss");
    const fs::path save = dir.root() / "save";
    engine::Options o = test::ReturningPlayerRun(save, 7, data.string());
    o.inputFile = test::kGameData + "/input/sweep.json";
    o.seed = 3;
    o.seconds = 40;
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

// The serpent, level 11's last wave, flown by the autoplay pilot on a few seeds. The run
// stops when the level ends; a seed the pilot wins must show the head destroyed, its links
// and tail gone with it, the wave's end completing the level, and the kill credited to
// player 0.
TEST(FrameworkBossTest, TheSerpentsHeadDestroyedByThePilotEndsItsWaveAndTheLevel) {
    const test::TempDir dir;
    const fs::path data = BossLevelData(dir.root(), 11, "fw_serpent_boss");
    int won = 0;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const fs::path save = dir.root() / ("save" + std::to_string(seed));
        engine::Options o = test::ReturningPlayerRun(save, 11, data.string());
        o.autoplay = true;
        o.seed = seed;
        o.seconds = 90;
        std::string end;
        engine::Analytics::SetSink([&](const std::string& e) {
            if (!end.empty() || (e != "Level_Completed_10" && e != "Level_Failed_10")) return;
            end = e;
            engine::Application::Quit();
        });
        engine::LogCapture log;
        ASSERT_EQ(engine::Application::Run(o), 0);
        engine::Analytics::SetSink({});

        const Outcome outcome = Read(o.dumpJson);
        EXPECT_FALSE(end.empty()) << "seed " << seed << ": the level ended in time";
        if (end != "Level_Completed_10") continue;
        ++won;
        EXPECT_FALSE(outcome.gameOver) << "seed " << seed;
        EXPECT_EQ(outcome.serpents, 0) << "seed " << seed << ": the head was destroyed";
        EXPECT_EQ(outcome.serpentLinks, 0) << "seed " << seed << ": its links went with it";
        EXPECT_TRUE(outcome.levelComplete)
            << "seed " << seed << ": its wave, the level's last, reported its end";
        ASSERT_TRUE(engine::Prefs::Open((save / "prefs.db").string()));
        EXPECT_EQ(engine::Prefs::GetInt("highestSavedLevel"), 11) << "seed " << seed;
        engine::Prefs::Close();
        ASSERT_NE(F::PlayerData::Get(0), nullptr);
        EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 250)
            << "seed " << seed << ": the head's points (integrity 25) to player 0, the links give none";
        EXPECT_EQ(F::GameData::bodyCount, 1) << "seed " << seed;
        EXPECT_FALSE(log.Contains("Serpent", engine::LogLevel::Warning)) << "seed " << seed;
    }
    EXPECT_GE(won, 2) << "the pilot beat the serpent on fewer than two of three seeds";
}
