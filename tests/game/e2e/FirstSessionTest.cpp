// A new player's first session, headless from the start scene with a fresh save folder,
// driven by data/input/first_session.json through the real buttons: privacy accepted,
// the story dialogue skipped, the first daily reward claimed, the level map, level 1
// (the tutorial first, then the level), won, Next, and level 2 on. The store then holds
// what the front end and the level saved.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/services/DeviceClock.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

// The GameManager in the scene dump, or null.
const engine::Json* FindGameManager(const engine::Json& object) {
    if (object.contains("components"))
        for (const engine::Json& c : object["components"])
            if (c.value("type", "") == "GameManager") return &c;
    if (object.contains("children"))
        for (const engine::Json& child : object["children"])
            if (const engine::Json* found = FindGameManager(child)) return found;
    return nullptr;
}

}  // namespace

// The script sweeps like data/input/sweep.json, which is no real player: a seed may lose
// level 1. The run is tried with a few seeds; each is reproducible, and one that wins
// must end in level 2 with the store as the road left it.
TEST(FirstSessionTest, FromTheStartSceneThroughTheTutorialAndLevelOneIntoLevelTwo) {
    const test::TempDir dir;
    const fs::path save = dir.root() / "save";
    const fs::path dump = dir.root() / "dump.json";
    bool won = false;
    for (uint32_t seed = 1; seed <= 16 && !won; ++seed) {
        SCOPED_TRACE(seed);
        fs::remove_all(save);
        engine::Options o;
        o.headless = true;
        o.dataDir = test::kGameData;
        o.saveDir = save.string();
        o.inputFile = test::kGameData + "/input/first_session.json";
        o.seed = seed;
        o.seconds = 200;
        o.dumpJson = dump.string();
        ASSERT_EQ(engine::Application::Run(o), 0);

        Prefs::Open((save / "prefs.db").string());
        // The front end's road, whatever became of the level.
        EXPECT_EQ(Prefs::GetString("PrivacyPolicyAccepted"), "yes");
        EXPECT_EQ(Prefs::GetString("AlreadyWatchedDialogue"), "true");
        EXPECT_TRUE(engine::DeviceClock::ParseRegional(Prefs::GetString("LastClaimDate")));
        EXPECT_EQ(Prefs::GetInt("ConsecutiveDays", -1), 1);
        EXPECT_EQ(Prefs::GetString("FirstTimeGame"), "no") << "the tutorial ran to its end";
        won = Prefs::GetInt("highestSavedLevel") == 1;
        if (won) {
            const int score = Prefs::GetInt("highScore1", -1);
            EXPECT_GT(score, 0);
            EXPECT_EQ(Prefs::GetInt("Coins"), 100 + score / 30) << "the day-1 reward and the level's coins";
            std::ifstream in(dump);
            const engine::Json d = engine::Json::parse(in);
            EXPECT_EQ(d.value("activeScene", ""), "Play");
            const engine::Json* gm = nullptr;
            for (const engine::Json& scene : d["scenes"])
                for (const engine::Json& object : scene["objects"])
                    if (!gm) gm = FindGameManager(object);
            ASSERT_NE(gm, nullptr) << "no gameplay scene at the end";
            EXPECT_EQ((*gm)["currentLevel"], 1) << "Next led to level 2";
        }
        Prefs::Close();
    }
    EXPECT_TRUE(won) << "no seed let the first session win level 1";
}
