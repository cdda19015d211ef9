// Framework components in designer data: found under their full names (with "::" or
// dots) and unique short names; an ambiguous short name is an error naming every
// candidate; a wrong or unknown field names the file and the JSON path.

#include "support/DataIssueCase.h"
#include "support/FrameworkWorld.h"
#include "support/TempDataDir.h"

#include "framework/tindral/framework/ProgressCounter.h"

#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;

// Checks how component names in designer data are resolved and how mistakes in that data are
// reported. The first test asks the type registry directly, with null standing for a name that
// must not resolve. The second passes small component snippets to a shared helper, each with the
// JSON path and part of the message it must produce. The last one validates a whole data folder
// and expects no issue at all.
TEST(FrameworkDataTest, TypesAreFoundByFullNameAndByUniqueShortName) {
    // A name must be complete or a bare short name: one that starts partway, at Tindral, finds
    // nothing, and neither does a wrong-case register. Dots and a leading "::" are accepted. The
    // bare ProgressCounter gives null because two types share it.
    const std::vector<std::pair<std::string, const engine::TypeInfo*>> cases = {
        {"Quarnel::Tindral::Framework::Register", &F::Register::StaticType()},
        {"Quarnel.Tindral.Framework.Register", &F::Register::StaticType()},
        {"Register", &F::Register::StaticType()},
        {"Quarnel::Tindral::Framework::SpawnerBase::ProgressCounter",
         &F::SpawnerBase::ProgressCounter::StaticType()},
        {"Quarnel::Tindral::Framework::ProgressCounter", &F::ProgressCounter::StaticType()},
        {"ProgressCounter", nullptr},
        {"Tindral::Framework::Register", nullptr},
        {"Quarnel::Tindral::Framework::register", nullptr},
        {"::SpriteRenderer", engine::TypeRegistry::Find("SpriteRenderer")},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(engine::TypeRegistry::Find(name), type) << name;

    // Find returns null for unknown and ambiguous names alike; this flag tells them apart. It
    // starts false, so a true value must come from the call.
    bool ambiguous = false;
    EXPECT_EQ(engine::TypeRegistry::Find("ProgressCounter", &ambiguous), nullptr);
    EXPECT_TRUE(ambiguous);
    EXPECT_EQ(engine::TypeRegistry::LookupError("ProgressCounter"),
              "component type 'ProgressCounter' is ambiguous: it may be "
              "Quarnel::Tindral::Framework::ProgressCounter "
              "or Quarnel::Tindral::Framework::SpawnerBase::ProgressCounter; write its full name");
    EXPECT_EQ(engine::TypeRegistry::CppName(F::Timing::StaticType()), "Quarnel::Tindral::Framework::Timing");
}

TEST(FrameworkDataTest, BadFrameworkDataNamesTheFileAndTheJsonPath) {
    // The path leads to the exact value at fault, through nested objects and list positions:
    // /player/1/data/0/value is the first data pair of the second player, the null entry being
    // position 0. The rows about a negative count and a negative time scale stop at the component,
    // because those values have the right type and only their range is wrong.
    const std::vector<test::DataIssueCase> cases = {
        {"an ambiguous short name", R"({"type": "ProgressCounter"})", "/objects/0/components/0/type",
         "it may be Quarnel::Tindral::Framework::ProgressCounter or "
         "Quarnel::Tindral::Framework::SpawnerBase::ProgressCounter"},
        {"an unknown type", R"({"type": "Quarnel::Tindral::Framework::Pooler"})",
         "/objects/0/components/0/type", "unknown component type 'Quarnel::Tindral::Framework::Pooler'"},
        {"a text id given a number", R"({"type": "Quarnel::Tindral::Framework::PlayersGroup", "id": 1})",
         "/objects/0/components/0/id", "expected a string"},
        {"an unknown field", R"({"type": "Quarnel::Tindral::Framework::GameObjectPooler", "initialise": 3})",
         "/objects/0/components/0/initialise", "has no field 'initialise'"},
        {"a count given a fraction",
         R"({"type": "Quarnel::Tindral::Framework::GameObjectPooler", "initialize": 2.5})",
         "/objects/0/components/0/initialize", "expected an integer"},
        {"a wrong field inside a sound",
         R"({"type": "Quarnel::Tindral::Framework::IntroSound", "audioProperties": {"volume": 1}})",
         "/objects/0/components/0/audioProperties/volume", "unknown field 'volume'"},
        {"a missing clip",
         R"({"type": "Quarnel::Tindral::Framework::IntroSound", "audioProperties": {"audioClip": "audio/none.wav"}})",
         "/objects/0/components/0/audioProperties/audioClip", "audio/none.wav"},
        {"a negative copy count",
         R"({"type": "Quarnel::Tindral::Framework::GameObjectPooler", "prefab": "#Thing", "initialize": -2})",
         "/objects/0/components/0", "initialize is negative", true},
        {"a time scale below 0", R"({"type": "Quarnel::Tindral::Framework::Timing", "timeScale": -1})",
         "/objects/0/components/0", "timeScale -1 is negative; using 1", true},
        {"scene data with a player entry of the wrong kind",
         R"({"type": "Quarnel::Tindral::Framework::SceneData", "player": [null, {"data": [{"key": "a", "value": 2}]}]})",
         "/objects/0/components/0/player/1/data/0/value", "expected a string"},
    };
    for (const test::DataIssueCase& c : cases) test::ExpectDataIssue(c);
}

TEST(FrameworkDataTest, TheFoundationFixtureIsClean) {
    test::FrameworkWorld fw;
    engine::AssetCache::SetRoot(std::string(STARLANCE_SOURCE_DIR) + "/tests/framework/fixtures/foundation");
    engine::DataReport report;
    engine::ValidateDataFolder(report);
    // A failure added this way does not end the test, so each issue is printed and the asset root
    // below is still put back.
    for (const auto& i : report.issues()) ADD_FAILURE() << i.ToString();
    // The asset root is shared by the whole process, so it is returned to the game data for the
    // tests that follow.
    engine::AssetCache::SetRoot(test::kGameData);
}
