// The session's analytics events as they land in analytics.jsonl in the save folder.

#include "ServicesWorld.h"

#include "engine/services/Analytics.h"
#include "game/session/PlaySession.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

TEST(AnalyticsLinesTest, LevelStartPauseResumeCompletionAndFailureAreWrittenAsLines) {
    test::ServicesWorld w;
    // Opened before play starts, because the level start is the first event expected in the file.
    Analytics::Open(w.saveDir().string(), AnalyticsSettings::Load());
    w.StartPlay();
    w.gw.Step();
    test::Tap(w.gw, "HUD/PauseBtn");
    test::Tap(w.gw, "HUD/PauseMenu/Frame/Resume");
    GameManager::instance->LevelCompleted();
    GameManager::instance->GameOver();
    // Closed before the file is read, so that every line has been written out.
    Analytics::Close();

    std::ifstream in(w.saveDir() / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // Each line has to parse as a JSON document of its own.
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["run"], Analytics::runId());
        EXPECT_TRUE(j["time"].is_string());
        names.push_back(j["name"]);
    }
    // The failure carries index 1 because completing level 0 moved the session on to the next
    // level.
    EXPECT_EQ(names, (std::vector<std::string>{"Level_Started_0", "Game_Pause", "Game_Resume",
                                               "Level_Completed_0", "Level_Failed_1"}));
}
