#pragma once
// One level of the real game data played headless from its start, by the autoplay pilot
// or with no input at all, until the level is won or lost (or a time limit passes): the
// result, the play time to the end, the score and the ships lost. The campaign test and
// scripts/level-report share it.

#include "ReturningPlayerRun.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "session/UiManager.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

struct LevelRun {
    int level = 0;  // 1-based, as the level map numbers them
    uint32_t seed = 0;
    bool autoplay = false;
    std::string result = "stuck";  // "won", "lost", or "stuck" when neither came in time
    double seconds = 0;            // game time from the level's start to its end
    int score = 0;
    int shipsLost = 0;  // each time the ship ran out of health (a revive counts one)
    int hits = 0;       // enemy shots that reached the ship (a shield's included)
    int wave = 0;       // waves started when the run ended
    int waves = 0;      // waves of the level

    nlohmann::json ToJson() const {
        return {{"level", level},         {"seed", seed},       {"mode", autoplay ? "autoplay" : "none"},
                {"result", result},       {"seconds", seconds}, {"score", score},
                {"shipsLost", shipsLost}, {"hits", hits},       {"wave", wave},
                {"waves", waves}};
    }
};

// The level templates in play order, as the gameplay scene lists them.
inline std::vector<std::string> CampaignLevels() {
    std::ifstream in(kGameData + "/scenes/play.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false, true);
    std::vector<std::string> levels;
    std::vector<const nlohmann::json*> todo{&scene};
    while (!todo.empty()) {
        const nlohmann::json* j = todo.back();
        todo.pop_back();
        if (j->is_object() && j->value("type", "") == "GameManager" && j->contains("levels")) {
            for (const auto& l : (*j)["levels"]) levels.push_back(l.get<std::string>());
            return levels;
        }
        if (j->is_structured())
            for (const auto& child : *j) todo.push_back(&child);
    }
    return levels;
}

// Seeds of the campaign runs: STARLANCE_LEVEL_SEEDS ("1,2,3"), else three from
// STARLANCE_TEST_SEED (default 1) on.
inline std::vector<uint32_t> CampaignSeeds() {
    std::vector<uint32_t> seeds;
    if (const char* list = std::getenv("STARLANCE_LEVEL_SEEDS"); list && *list) {
        std::stringstream in(list);
        for (std::string s; std::getline(in, s, ',');)
            if (!s.empty()) seeds.push_back(static_cast<uint32_t>(std::stoul(s)));
        return seeds;
    }
    const char* base = std::getenv("STARLANCE_TEST_SEED");
    const uint32_t first = base && *base ? static_cast<uint32_t>(std::strtoul(base, nullptr, 10)) : 1;
    return {first, first + 1, first + 2};
}

// STARLANCE_LEVEL_MODE ("autoplay" or "none") plays only that mode; both by default.
inline bool CampaignModeWanted(bool autoplay) {
    const char* mode = std::getenv("STARLANCE_LEVEL_MODE");
    if (!mode || !*mode) return true;
    return std::string(mode) == (autoplay ? "autoplay" : "none");
}

// Plays `level` (1-based) from a fresh store that has reached it.
inline LevelRun PlayLevel(int level, uint32_t seed, bool autoplay, double limitSeconds) {
    LevelRun run;
    run.level = level;
    run.seed = seed;
    run.autoplay = autoplay;
    const TempDir dir;
    engine::Options o = ReturningPlayerRun(dir.File("save"), level);
    o.seed = seed;
    o.seconds = limitSeconds;
    o.autoplay = autoplay;
    const std::string won = "Level_Completed_" + std::to_string(level - 1);
    const std::string lost = "Level_Failed_" + std::to_string(level - 1);
    double startedAt = 0;
    engine::LogCapture log;
    engine::Analytics::SetSink([&](const std::string& e) {
        if (e == "Level_Started_" + std::to_string(level - 1)) startedAt = engine::Time::timeAsDouble();
        if (run.result != "stuck" || (e != won && e != lost)) return;
        run.result = e == won ? "won" : "lost";
        run.seconds = engine::Time::timeAsDouble() - startedAt;
        if (UiManager::Instance) run.score = UiManager::Instance->currentScore();
        if (LevelManager::instance) {
            run.wave = LevelManager::instance->currentWave;
            run.waves = static_cast<int>(LevelManager::instance->waves.size());
        }
        engine::Application::Quit();
    });
    o.dumpJson = dir.File("end.json");
    EXPECT_EQ(engine::Application::Run(o), 0) << "level " << level << " seed " << seed;
    engine::Analytics::SetSink({});
    run.shipsLost = log.Count("revive reward") + (run.result == "lost" ? 1 : 0);
    run.hits = log.Count("collide with player");
    if (run.result == "stuck") {
        // Where it stood: the level manager's wave count in the dump at the time limit.
        std::ifstream in(o.dumpJson);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        std::vector<const nlohmann::json*> todo{&dump};
        while (!todo.empty()) {
            const nlohmann::json* j = todo.back();
            todo.pop_back();
            if (j->is_object() && j->value("type", "") == "LevelManager") {
                run.wave = j->value("currentWave", 0);
                run.waves = static_cast<int>(j->value("waves", nlohmann::json::array()).size());
            }
            if (j->is_structured())
                for (const auto& child : *j) todo.push_back(&child);
        }
        run.seconds = limitSeconds;
    }
    if (const char* report = std::getenv("STARLANCE_LEVEL_REPORT"); report && *report) {
        std::ofstream out(report, std::ios::app);
        out << run.ToJson().dump() << '\n';
    }
    return run;
}

}  // namespace test
