// Physics settings files: what they set and how bad entries are reported.

#include "PhysicsTestSupport.h"
#include "support/TempDir.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

#include <fstream>

namespace physics_test {
namespace {

// Gives each test a directory of its own for a settings file and clears the layer names
// afterwards. Loading or parsing settings registers those names in Layers, outside the returned
// PhysicsSettings.
class PhysicsSettingsTest : public ::testing::Test {
protected:
    // Layer names are static state; without the reset a name such as "Player" would still be known
    // to the next test.
    void TearDown() override { Layers::Reset(); }

    // The stream is a temporary that is closed at the end of its statement, so the text is on disk
    // before the path is returned. The file name is fixed: a second call in the same test replaces
    // the first text.
    std::string Write(const std::string& text) {
        const std::string path = dir_.File("physics.json");
        std::ofstream(path) << text;
        return path;
    }
    test::TempDir dir_;
};

TEST_F(PhysicsSettingsTest, FileSetsGravityQueriesLayerNamesAndIgnoredPairs) {
    // The pairs mix names and numbers. [9, "Enemy"] names layer 9 twice, so that layer ignores
    // itself. The comment inside the JSON is part of the test as well: it must be accepted.
    const std::string path = Write(R"({
        // Names may be used before the "layers" member that gives them.
        "ignore": [["Player", "PlayerBullet"], [9, "Enemy"]],
        "gravity": [0, -3],
        "queriesStartInColliders": false,
        "layers": {"8": "Player", "9": "Enemy", "10": "PlayerBullet"}
    })");
    LogCapture log;
    // Starts as the opposite of what is expected, so the check below passes only if Load really
    // writes the flag.
    bool ok = false;
    const PhysicsSettings s = PhysicsSettings::Load(path, &ok);

    EXPECT_TRUE(ok);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Layers::NameToLayer("PlayerBullet"), 10);
    test::TestWorld tw;
    // Gravity, query flags and ignored pairs are read back through Physics2D, so a system has to
    // be made from the settings first. The layer names are already there after Load.
    PhysicsSystem physics(tw.world(), s);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -3));
    EXPECT_FALSE(Physics2D::queriesStartInColliders());
    // This flag is not in the file, so it keeps its default.
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
    // The file gives this pair as 8 and 10; asking the other way round must give the same answer.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 8));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsSettingsTest, ProjectSettingsFileLoadsWithoutErrors) {
    LogCapture log;
    bool ok = false;
    PhysicsSettings::Load(std::string(STARLANCE_SOURCE_DIR) + "/data/settings/physics.json", &ok);
    EXPECT_TRUE(ok);
    // Each logged line becomes a failure of its own, so the test output shows the actual
    // complaints about the project's file.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

TEST_F(PhysicsSettingsTest, MissingFileAndBrokenJsonAreErrorsNamingTheFile) {
    LogCapture log;
    bool ok = true;
    const PhysicsSettings s = PhysicsSettings::Load("/nonexistent/physics.json", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("/nonexistent/physics.json: cannot be opened", LogLevel::Error));
    EXPECT_EQ(s.gravity, Vector2(0, -9.81f)) << "defaults";

    // On some platforms a folder can be opened as a stream and fails only when read, so it is
    // tried separately from a missing path.
    const std::string folder = std::string(STARLANCE_SOURCE_DIR) + "/data/settings";
    EXPECT_EQ(PhysicsSettings::Load(folder, &ok).gravity, Vector2(0, -9.81f))
        << "a folder is no file, and no crash";
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(folder + ": cannot be opened (it is a folder, not a file)", LogLevel::Error));

    const std::string path = Write("{\"gravity\": [0, ");
    PhysicsSettings::Load(path, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(path + ": invalid JSON", LogLevel::Error));
}

struct BadEntryCase {
    const char* name;
    const char* json;
    const char* message;
};

// Each message holds the path of the entry at fault, counted from 0: /ignore/0/1 is the second
// layer of the first pair. Layer 32 is the first number past the valid range of 0 to 31.
const BadEntryCase kBadEntries[] = {
    {"GravityNotAPair", R"({"gravity": [1]})", "physics.json: /gravity: expected [x, y], got [1]"},
    {"FlagNotABoolean", R"({"queriesHitTriggers": "yes"})",
     "physics.json: /queriesHitTriggers: expected true or false"},
    {"LayerNumberTooHigh", R"({"layers": {"32": "Far"}})",
     "physics.json: /layers/32: a layer number runs from 0 to 31"},
    {"LayerKeyNotANumber", R"({"layers": {"x": "Far"}})",
     "physics.json: /layers/x: a layer number runs from 0 to 31"},
    {"LayerNameNotText", R"({"layers": {"8": 3}})", "physics.json: /layers/8: expected a layer name, got 3"},
    {"UnknownLayerInPair", R"({"ignore": [["Default", "Ghost"]]})",
     "physics.json: /ignore/0/1: unknown layer 'Ghost'"},
    {"PairOfThree", R"({"ignore": [[1, 2, 3]]})", "physics.json: /ignore/0: expected a pair of layers"},
    {"UnknownSetting", R"({"gravty": [0, 1]})", "physics.json: /gravty: unknown setting"},
    {"NotAnObject", R"([1, 2])", "physics.json: /: expected an object of settings"},
};

// Builds on PhysicsSettingsTest for its TearDown, because each case registers a layer name.
class BadEntryTest : public PhysicsSettingsTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadEntryTest, BadEntryIsAnErrorWithItsJsonPathAndTheRestIsKept) {
    const BadEntryCase& bc = GetParam();
    nlohmann::json j = nlohmann::json::parse(bc.json);
    // Adds one good entry beside the bad one, joining a "layers" object that is already there or
    // creating it. The array case is left out because a JSON array cannot be indexed by a name.
    if (j.is_object()) j["layers"]["12"] = "Kept";
    LogCapture log;
    bool ok = true;
    PhysicsSettings::Parse(j, "physics.json", &ok);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(bc.message, LogLevel::Error)) << bc.message;
    if (j.is_object()) {
        EXPECT_EQ(Layers::NameToLayer("Kept"), 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest, ::testing::ValuesIn(kBadEntries),
                         [](const ::testing::TestParamInfo<BadEntryCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace physics_test
