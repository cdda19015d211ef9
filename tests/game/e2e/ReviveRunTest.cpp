// Headless runs of the real game with an input script (data/input/revive.json): the ship
// is flown up into the enemies, and every half second the script taps the left end of the
// revive panel's watch-video button, which is wider than the buttons of the other panels
// (no other button is under that spot). The first loss
// opens the panel, the tap starts a rewarded video of the local network, the video is
// watched to its end, and the ship flies on. With no video to be had (--ads fill=0) no
// revive is offered and the game-over panel follows.

#include "support/GameWorld.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using engine::Json;

namespace {

struct HeadlessRun {
    Json dump;
    std::vector<std::string> events;     // analytics.jsonl, in order
    std::map<std::string, double> when;  // game time of each event's first sending
    int revived = 0, granted = 0, gameOvers = 0;
};

// The first component of the type in the dump, with the path of its object.
const Json& Members(const Json& object, const char* key) {
    static const Json none = Json::array();
    return object.contains(key) ? object[key] : none;
}
const Json* FindComponent(const Json& object, const std::string& type) {
    for (const Json& c : Members(object, "components"))
        if (c.value("type", "") == type) return &c;
    for (const Json& child : Members(object, "children"))
        if (const Json* found = FindComponent(child, type)) return found;
    return nullptr;
}
const Json* FindComponentIn(const Json& dump, const std::string& type) {
    for (const Json& scene : dump["scenes"])
        for (const Json& root : scene["objects"])
            if (const Json* found = FindComponent(root, type)) return found;
    return nullptr;
}
const Json* FindObject(const Json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    for (const Json& child : Members(object, "children"))
        if (const Json* found = FindObject(child, name)) return found;
    return nullptr;
}
bool Shown(const Json& dump, const std::string& name) {
    for (const Json& scene : dump["scenes"])
        for (const Json& root : scene["objects"])
            if (const Json* o = FindObject(root, name)) return o->value("activeInHierarchy", false);
    return false;
}

HeadlessRun Play(uint32_t seed, const std::string& ads) {
    const fs::path save = fs::temp_directory_path() / ("starlance-revive-" + std::to_string(::getpid()));
    fs::remove_all(save);
    // A returning player, straight into the gameplay scene: the tutorial was played.
    engine::Prefs::Open((save / "prefs.db").string());
    engine::Prefs::SetString("FirstTimeGame", "no");
    engine::Prefs::Close();
    engine::Options o;
    o.scene = "Play";
    o.headless = true;
    o.dataDir = test::kGameData;
    o.saveDir = save.string();
    o.inputFile = test::kGameData + "/input/revive.json";
    o.seed = seed;
    o.seconds = 60;
    o.ads = ads;
    o.dumpJson = (save / "dump.json").string();
    HeadlessRun r;
    engine::LogCapture log;
    engine::Analytics::SetSink(
        [&r](const std::string& e) { r.when.emplace(e, engine::Time::timeAsDouble()); });
    EXPECT_EQ(engine::Application::Run(o), 0);
    engine::Analytics::SetSink({});
    r.revived = log.Count("revive reward");
    r.granted = log.Count("Reward granted");
    r.gameOvers = log.Count("game over called");
    std::ifstream dump(o.dumpJson);
    r.dump = Json::parse(dump, nullptr, false);
    EXPECT_TRUE(r.dump.is_object()) << "no dump in " << o.dumpJson;
    std::ifstream events(save / "analytics.jsonl");
    for (std::string line; std::getline(events, line);) r.events.push_back(Json::parse(line)["name"]);
    fs::remove_all(save);
    return r;
}

bool Has(const std::vector<std::string>& events, const std::string& e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

}  // namespace

// Tried with a few seeds, so that a change in how the game draws its random numbers does
// not turn this into a test of luck: the first run in which the ship is lost is judged.
TEST(ReviveRunTest, TheLostShipIsRevivedByAWatchedVideoAndFliesOn) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        HeadlessRun r = Play(seed, "");
        if (!Has(r.events, "Applovin_Rewarded_success") && !Has(r.events, "Level_Failed_0")) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(r.granted, 1);
        EXPECT_EQ(r.revived, 1);
        const Json* offer = FindComponentIn(r.dump, "ReviveReward");
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE((*offer)["rewardGranted"].get<bool>());
        EXPECT_FALSE(Shown(r.dump, "RevivePanel"));
        EXPECT_FALSE(Has(r.events, "Game_Pause")) << "the video's focus paused the game";
        // The video lasts 5 s; the revived ship then flies, with a 10-second shield, until
        // the end of the run or a second loss (which offers no second revive).
        ASSERT_TRUE(r.when.count("Applovin_Rewarded_success"));
        const double revivedAt = r.when["Applovin_Rewarded_success"] + 5;
        if (r.when.count("Level_Failed_0")) {
            EXPECT_GT(r.when["Level_Failed_0"] - revivedAt, 10)
                << "the revived ship did not fly on: revived at " << revivedAt << " s, lost at "
                << r.when["Level_Failed_0"] << " s";
            EXPECT_EQ(r.gameOvers, 1);
        } else {
            const Json* player = FindComponentIn(r.dump, "Player");
            ASSERT_NE(player, nullptr) << "the ship is gone";
            EXPECT_FALSE((*player)["canBeRevived"].get<bool>()) << "the revive was not used";
            EXPECT_FALSE(Shown(r.dump, "GameOverPanel"));
        }
        return;
    }
    FAIL() << "no seed lost the ship within a minute";
}

TEST(ReviveRunTest, WithNoVideoToBeHadTheLostShipGetsNoOfferAndTheGameIsOver) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        HeadlessRun r = Play(seed, "fill=0");
        if (!Has(r.events, "Level_Failed_0")) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(r.granted, 0);
        EXPECT_EQ(r.revived, 0);
        EXPECT_EQ(r.gameOvers, 1);
        EXPECT_FALSE(Has(r.events, "Applovin_Rewarded_success"));
        EXPECT_TRUE(Shown(r.dump, "GameOverPanel"));
        EXPECT_EQ(FindComponentIn(r.dump, "Player"), nullptr) << "the ship is still there";
        return;
    }
    FAIL() << "no seed lost the ship within a minute";
}
