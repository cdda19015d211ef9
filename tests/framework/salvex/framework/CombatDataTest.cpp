// The combat framework in designer data: every type is found by its full name, and modes
// given as unknown numbers or names, texts that are no number, empty group names and
// spawners without templates are reported with the file and the JSON path.

#include "support/DataIssueCase.h"
#include "support/FrameworkWorld.h"
#include "support/TempDataDir.h"

#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

namespace {

// Designer data names a component by this text, so the full name, namespaces included, is part of
// the data format. Renaming or moving a class still compiles, because the names here are plain
// strings, but data that uses the old name would no longer resolve.
TEST(CombatDataTest, EveryCombatTypeIsFoundByItsFullName) {
    // Nested types such as Portal::Glow are looked up in the same way, with the outer class as one
    // more part of the name. The name is added to the failure message because a null result alone
    // would not say which type is missing.
    for (const char* name : {"Quarnel::Salvex::Framework::CollisionBase2D",
                             "Quarnel::Salvex::Framework::CollisionMonitor2D",
                             "Quarnel::Salvex::Framework::CollisionState",
                             "Quarnel::Salvex::Framework::CollisionAudio",
                             "Quarnel::Salvex::Framework::BulletSpawnerBase",
                             "Quarnel::Salvex::Framework::BulletSpawner",
                             "Quarnel::Salvex::Framework::BulletSpawners",
                             "Quarnel::Salvex::Framework::Spawner360",
                             "Quarnel::Salvex::Framework::BulletBase",
                             "Quarnel::Salvex::Framework::Targetable",
                             "Quarnel::Salvex::Framework::EnemyAI",
                             "Quarnel::Salvex::Framework::SimpleSpawner",
                             "Quarnel::Salvex::Framework::StartOffCamera",
                             "Quarnel::Salvex::Framework::OffCamera",
                             "Quarnel::Spawners::Portal",
                             "Quarnel::Spawners::Portal::Glow",
                             "Quarnel::Spawners::Portal::Intro",
                             "Quarnel::ParticleSystem::Emitter",
                             "Quarnel::ParticleSystem::EmitterGroup",
                             "Quarnel::ParticleSystem::Particle"})
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}

// Each case holds the JSON of a single component with one mistake in it, next to the path and the
// text that the report has to contain, so a failure points to one rule.
TEST(CombatDataTest, BadCombatDataNamesTheFileAndTheJsonPath) {
    // JSON path of the first component of the first object; each case appends the field it expects
    // to be blamed, or nothing.
    const std::string c0 = "/objects/0/components/0";
    // The cases fall into two groups. A wrong enum value or an unknown field is reported at the
    // path of that field, down into nested settings. The cases that end in true are reported at
    // the component itself, and there the message has to name the field. Enum names are matched
    // with their case, so "top" is refused where "Top" is listed, and numbers just outside the
    // list, such as 4 for four modes or -1, are refused too. A list holding nothing but null
    // counts as having no template, the same as a portal that was given no list.
    const std::vector<test::DataIssueCase> cases = {
        {"an AI mode by an unknown number", R"({"type": "Quarnel::Salvex::Framework::EnemyAI", "mode": 4})",
         c0 + "/mode", "expected one of Cruiser, HomingMissile, Magnet, Tailer, got 4"},
        {"an AI mode by an unknown name",
         R"({"type": "Quarnel::Salvex::Framework::EnemyAI", "mode": "Kamikaze"})", c0 + "/mode",
         "got \"Kamikaze\""},
        {"a gun mode out of range", R"({"type": "Quarnel::Salvex::Framework::BulletSpawner", "mode": -1})",
         c0 + "/mode", "expected one of TargetPlayer, TargetEnemy, Random, Direction, PointInSpace"},
        {"a start edge in the wrong case",
         R"({"type": "Quarnel::Salvex::Framework::SimpleSpawner", "startPosition": "top"})",
         c0 + "/startPosition", "got \"top\""},
        {"an off-camera mode", R"({"type": "Quarnel::Salvex::Framework::OffCamera", "mode": "Wrap"})",
         c0 + "/mode", "expected one of Destroy, Loop"},
        {"a cargo mode inside its settings",
         R"({"type": "Quarnel::Salvex::Framework::CollisionState", "cargoSettings": {"mode": "some"}})",
         c0 + "/cargoSettings/mode", "expected one of all, random"},
        {"a start edge of StartOffCamera",
         R"({"type": "Quarnel::Salvex::Framework::StartOffCamera", "startPosition": 4})",
         c0 + "/startPosition", "expected one of Left, Right, Top, Bottom"},
        {"an unknown AI setting",
         R"({"type": "Quarnel::Salvex::Framework::EnemyAI", "cruiserSettings": {"speed": 3}})",
         c0 + "/cruiserSettings/speed", "unknown field 'speed'"},
        {"an emitter text that is no number",
         R"({"type": "Quarnel::ParticleSystem::Emitter", "speed": "abc"})", c0,
         "speed \"abc\" is neither a number nor a range", true},
        {"an emitter range written with dots",
         R"({"type": "Quarnel::ParticleSystem::Emitter", "ttl": "3..1"})", c0,
         "ttl \"3..1\" is neither a number nor a range", true},
        {"a gun's speed text", R"({"type": "Quarnel::Salvex::Framework::BulletSpawner", "speed": "5.."})", c0,
         "speed \"5..\" is neither a number nor a range", true},
        {"an empty group name", R"({"type": "Quarnel::Salvex::Framework::CollisionMonitor2D", "group2": ""})",
         c0, "group2 is empty", true},
        {"a spawner without templates",
         R"({"type": "Quarnel::Salvex::Framework::SimpleSpawner", "prefab": [null]})", c0,
         "prefab has no template set", true},
        {"a portal without templates", R"({"type": "Quarnel::Spawners::Portal"})", c0,
         "spawnerSettings.prefab has no template set", true},
    };
    // A new case needs no more than another entry in the list above; its first text describes the
    // mistake.
    for (const test::DataIssueCase& c : cases) test::ExpectDataIssue(c);
}

}  // namespace
