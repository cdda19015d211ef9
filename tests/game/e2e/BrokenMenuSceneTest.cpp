// A main-menu scene file whose level map is lost (a reference to no object, or the field
// left out), played headless by a returning player who taps Level Map: the load names the
// file and the field, the tap leaves the home screen with a warning, the game runs on in
// the menu and the saved coins are untouched.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceClock.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the one occurrence of `from` in the file; fails the test if it is not there.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
}

// Whether the object at `path` ("Canvas/MainPanel") of the dumped scenes is shown.
bool ShownInDump(const engine::Json& dump, const std::string& path) {
    for (const engine::Json& scene : dump["scenes"])
        for (const engine::Json& root : scene["objects"]) {
            const engine::Json* at = &root;
            std::istringstream names(path);
            std::string name;
            std::getline(names, name, '/');
            if (root.value("name", "") != name) continue;
            while (at && std::getline(names, name, '/')) {
                const engine::Json* next = nullptr;
                for (const engine::Json& child : (*at)["children"])
                    if (child.value("name", "") == name) next = &child;
                at = next;
            }
            if (at) return at->value("activeInHierarchy", false);
        }
    return false;
}

}  // namespace

TEST(BrokenMenuSceneTest, ALostLevelMapIsNamedAtLoadAndTheMenuKeepsItsHomeScreenAndCoins) {
    const struct {
        const char* name;
        const char* to;     // what stands instead of the level map's reference
        const char* named;  // in the load's report
        LogLevel level;
    } cases[] = {
        {"a reference to no object", "\"levelPanel\": \"#Canvas/NoSuchPanel\",", "/levelPanel: no object",
         LogLevel::Error},
        {"the field left out", "", "MainMenue has no \"levelPanel\"", LogLevel::Warning},
    };
    const test::TempDir dir;
    const fs::path data = dir.root() / "data";
    fs::copy(test::kGameData, data, fs::copy_options::recursive);
    const fs::path menuScene = data / "scenes" / "main_menu.json";
    const std::string original = ReadFile(menuScene);
    const fs::path input = dir.root() / "taps.json";
    // Level Map at 3 s, then where level 1 would be.
    std::ofstream(input) << R"({ "screen": [540, 960], "events": [
        { "at": 3.0, "tap": [270, 415] }, { "at": 4.5, "tap": [160, 730] } ] })";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(menuScene) << original;
        Edit(menuScene, "\"levelPanel\": \"#Canvas/LevelPanel\",", c.to);
        const fs::path save = dir.root() / "save";
        fs::remove_all(save);
        engine::DeviceClock::UseDeviceRegion();
        ASSERT_TRUE(Prefs::Open((save / "prefs.db").string()));
        Prefs::SetString("PrivacyPolicyAccepted", "yes");
        Prefs::SetString("AlreadyWatchedDialogue", "true");
        Prefs::SetString("LastClaimDate", engine::DeviceClock::RegionalText(engine::DeviceClock::Now()));
        Prefs::SetInt("ConsecutiveDays", 1);
        Prefs::SetInt("Coins", 500);
        Prefs::Close();

        engine::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.saveDir = save.string();
        o.inputFile = input.string();
        o.seconds = 6;
        o.dumpJson = (dir.root() / "dump.json").string();
        LogCapture log;
        ASSERT_EQ(engine::Application::Run(o), 0);

        EXPECT_TRUE(log.Contains("main_menu.json", c.level));
        EXPECT_TRUE(log.Contains(c.named, c.level));
        EXPECT_TRUE(log.Contains("the panel to open is not in the scene", LogLevel::Warning));
        EXPECT_FALSE(log.Contains("scene 2")) << "no level was started from a map that is not there";
        std::ifstream in(o.dumpJson);
        const engine::Json d = engine::Json::parse(in);
        EXPECT_EQ(d.value("activeScene", ""), "MainMenu");
        EXPECT_TRUE(ShownInDump(d, "Canvas/MainPanel")) << "the home screen stays";
        ASSERT_TRUE(Prefs::Open((save / "prefs.db").string()));
        EXPECT_EQ(Prefs::GetInt("Coins"), 500);
        Prefs::Close();
    }
}
