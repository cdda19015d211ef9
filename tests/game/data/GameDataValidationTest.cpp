// The game's own checks of designer data: each problem names the file and the JSON
// path of the component, and the shipped data has none.

#include "support/GameWorld.h"
#include "support/TempDataDir.h"

#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

namespace {

// One row of the table below: a small set of data files with a fault in it, and the issue that
// validating them must produce. The row passes only if a single reported issue matches all four
// expected values: file, path, severity and message.
struct Case {
    const char* what;
    // Path inside the data folder, then the file's text. A reference such as "@templates/model"
    // leaves out the ".json" of templates/model.json.
    std::vector<std::pair<std::string, std::string>> files;
    // The file and path must match exactly, while the message need only contain this text.
    std::string file, path, message;
    // Compared for equality, so an error does not satisfy a row that expects a warning.
    bool warning;
};

// Has its Astroid component, so the row using it is about the missing Enemy and EnemyFire, unlike
// the pebble's.
const char* kRock = R"({"name": "Rock", "tag": "Astroid", "components": [{"type": "Astroid"}]})";

}  // namespace

TEST(GameDataValidationTest, ProblemsNameTheFileAndThePath) {
    // Rows fill Case in member order. The expected file is the one holding the component that
    // refers to a template, not the template at fault: ship.json is named when model.json has no
    // FighterJet. Waves count from 1 in messages, ships from 0.
    const std::vector<Case> cases = {
        {"a wave entry without a template",
         {{"templates/levels/l.json",
           R"({"name": "L", "components": [{"type": "LevelManager", "waves": [null]}]})"}},
         "templates/levels/l.json",
         "/components/0",
         "wave 1 has no template",
         false},
        {"a wave without an end reporter",
         {{"templates/levels/l.json",
           R"({"name": "L", "components": [{"type": "LevelManager", "waves": ["@templates/waves/w"]}]})"},
          {"templates/waves/w.json", R"({"name": "W", "children": [{"name": "Enemy"}]})"}},
         "templates/levels/l.json",
         "/components/0",
         "has no end reporter",
         true},
        {"a ship without FighterJet",
         {{"templates/ship.json",
           R"({"name": "Ship", "components": [{"type": "PlayerFiring", "figterPlanes": ["@templates/model"]}]})"},
          {"templates/model.json", R"({"name": "Model"})"}},
         "templates/ship.json",
         "/components/0",
         "'Model' has no FighterJet",
         false},
        {"a ship whose ID is not its index",
         {{"templates/ship.json",
           R"({"name": "Ship", "components": [{"type": "PlayerFiring", "figterPlanes": ["@templates/model"]}]})"},
          {"templates/model.json",
           R"({"name": "Model", "components": [{"type": "FighterJet", "ID": 3, "canFireBullet": false}]})"}},
         "templates/ship.json",
         "/components/0",
         "has ID 3 at index 0",
         false},
        {"a rock without Astroid",
         {{"templates/w.json",
           R"({"name": "W", "components": [{"type": "AstroidSpawner", "astroids": ["@templates/pebble"]}]})"},
          {"templates/pebble.json", R"({"name": "Pebble"})"}},
         "templates/w.json",
         "/components/0",
         "'Pebble' has no Astroid component",
         false},
        {"dropped fighters without Enemy and EnemyFire",
         {{"templates/w.json",
           R"({"name": "W", "components": [{"type": "AstroidSpawner", "spwanPlanes": true, "astroids": ["@templates/rock"]}]})"},
          {"templates/rock.json", kRock}},
         "templates/w.json",
         "/components/0",
         "lacks Enemy and EnemyFire",
         false},
        {"a ship changer without its nine pictures",
         {{"templates/p.json", R"({"name": "P", "components": [{"type": "PowerUps", "powerUpType": 4}]})"}},
         "templates/p.json",
         "/components/0",
         "picture in JetSprites for every ship",
         false},
        {"a bullet template without Laser",
         {{"templates/jet.json",
           R"({"name": "Jet", "components": [{"type": "FighterJet", "Bullet": "@templates/b"}]})"},
          {"templates/b.json", R"({"name": "B"})"}},
         "templates/jet.json",
         "/components/0",
         "has no Laser component",
         false},
    };
    for (const Case& c : cases) {
        // A new world and folder for each row, so no files carry over to the next.
        test::GameWorld gw;
        test::TempDataDir dir;
        // A project with one empty scene is the base of every row, which then lists only the files
        // its fault needs.
        dir.Write("project.json", R"({"scenes": [{"name": "Empty", "file": "scenes/empty.json"}]})");
        dir.Write("scenes/empty.json", R"({"objects": []})");
        for (const auto& [file, text] : c.files) dir.Write(file, text);
        engine::DataReport report;
        engine::ValidateDataFolder(report);
        // Other issues beside the expected one do not fail the row.
        bool found = false;
        for (const auto& i : report.issues())
            found |= i.file == c.file && i.jsonPath == c.path && i.warning == c.warning &&
                     i.message.find(c.message) != std::string::npos;
        // Prints just the first issue, after checking that there is one. A failed row does not
        // stop the rest.
        EXPECT_TRUE(found) << c.what << ": got "
                           << (report.issues().empty() ? "nothing" : report.issues()[0].ToString());
    }
}

TEST(GameDataValidationTest, TheShippedDataIsClean) {
    test::GameWorld gw;
    engine::DataReport report;
    engine::ValidateDataFolder(report);
    // Warnings fail the test as well as errors, with one failure for each issue.
    for (const auto& i : report.issues()) ADD_FAILURE() << i.ToString();
}
