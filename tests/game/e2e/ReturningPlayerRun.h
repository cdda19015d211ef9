#pragma once
// A headless run of the gameplay scene as a returning player meets it: a save folder that
// has reached `level` (1-based) with the tutorial played, and the framework's
// process-wide scores cleared, so the run's figures are its own.

#include "support/GameWorld.h"

#include "engine/app/Application.h"
#include "engine/storage/Prefs.h"
#include "framework/tindral/framework/GameData.h"
#include "framework/tindral/framework/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace test {

// Writes the save into `save` and returns the run's options: the gameplay scene on `data`,
// headless, the dump written to `save`/dump.json. `selectedPlayer` picks the ship when set.
inline engine::Options ReturningPlayerRun(const std::filesystem::path& save, int level,
                                          const std::string& data = kGameData,
                                          const std::string& selectedPlayer = "") {
    std::filesystem::create_directories(save);
    EXPECT_TRUE(engine::Prefs::Open((save / "prefs.db").string()));
    engine::Prefs::SetInt("highestSavedLevel", level - 1);
    engine::Prefs::SetString("FirstTimeGame", "no");  // the tutorial was played
    if (!selectedPlayer.empty()) engine::Prefs::SetString("SelectedPlayer", selectedPlayer);
    EXPECT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    Quarnel::Tindral::Framework::PlayerData::_data.clear();
    Quarnel::Tindral::Framework::GameData::bodyCount = 0;

    engine::Options o;
    o.scene = "Play";
    o.headless = true;
    o.dataDir = data;
    o.saveDir = save.string();
    o.dumpJson = (save / "dump.json").string();
    return o;
}

}  // namespace test
