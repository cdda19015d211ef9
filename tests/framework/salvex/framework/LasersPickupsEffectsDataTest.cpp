// Lasers, pick-ups, the messenger, effects and bars in designer data: every type is found
// by its full name, and unknown modes, lasers without a usable template and animations
// without frames are reported with the file and the JSON path.

#include "support/DataIssueCase.h"
#include "support/FrameworkWorld.h"
#include "support/TempDataDir.h"

#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

namespace {

TEST(LasersPickupsEffectsDataTest, EveryTypeIsFoundByItsFullName) {
    // Types are looked up by a string that includes the namespace, just as designer data names
    // them, so renaming or moving a class breaks existing data and shows here.
    const std::string s = "Quarnel::Salvex::Framework::";
    // The expectation does not stop the loop, so one run lists all the names that are not found.
    for (const char* name :
         {"Laser",         "LaserSpawner",  "LaserTarget",        "Nukeable",       "Messenger",
          "TextEffect",    "Pickup",        "PickupAmmo",         "PickupHealth",   "PickupLaser",
          "PickupLife",    "PickupNuke",    "PickupShield",       "PickupSpeed",    "PickupWreckingBall",
          "AlphaEffects",  "MotionEffects", "AnimationLoop",      "AnimationOnce",  "AnimationPingPong",
          "AnimationPool", "IntroEffect",   "SpriteToScreenSize", "TileCollider2D", "Trigger"})
        EXPECT_NE(engine::TypeRegistry::Find(s + name), nullptr) << name;
    // The bars live in the UI namespace and need their own prefix.
    for (const char* name : {"BulletSpawnerUI", "HealthBarUI", "StructuralIntegrityUI"})
        EXPECT_NE(engine::TypeRegistry::Find(std::string("Quarnel::Salvex::UI::") + name), nullptr) << name;
}

TEST(LasersPickupsEffectsDataTest, BadDataNamesTheFileAndTheJsonPath) {
    // The component under test is the first on the first object, so the reported paths start here.
    // A bad field adds its own part, as in c0 + "/mode", while a fault of the component as a
    // whole, such as a prefab that is not set, is reported at this path itself.
    const std::string c0 = "/objects/0/components/0";
    // The text breaks off inside the type name, and a case supplies the rest. With PickupAmmo and
    // a mode of "max" it becomes one object whose type is Quarnel::Salvex::Framework::PickupAmmo.
    const std::string s = R"({"type": "Quarnel::Salvex::Framework::)";
    // A case gives a label, the component's JSON, the expected path and the expected message.
    // Modes are accepted by name only: a number is refused with the same list of names as an
    // unknown word.
    const std::vector<test::DataIssueCase> cases = {
        {"a messenger entry placed nowhere",
         s + R"(Messenger", "messageSettings": [{"id": "Score", "display": "Screen"}]})",
         c0 + "/messageSettings/0/display", "expected one of ObjectPosition, ScreenPosition"},
        {"a pick-up mode", s + R"(PickupAmmo", "mode": "max"})", c0 + "/mode",
         "expected one of increase, straightToMax"},
        {"a shield mode by number", s + R"(PickupShield", "mode": 2})", c0 + "/mode",
         "expected one of increase, straightToMax"},
        {"a speed mode", s + R"(PickupSpeed", "mode": "toMax"})", c0 + "/mode",
         "expected one of increase, straightToMax"},
        {"a speed receiver on a ship without controls", s + R"(PickupSpeed"})", c0,
         "no PlayerControls on the ship", true},
        {"an alpha mode", s + R"(AlphaEffects", "mode": 3})", c0 + "/mode",
         "expected one of PingPong, FadeOut, FadeIn"},
        {"a motion setting of the other mode",
         s + R"(MotionEffects", "linearSettings": {"rotation": [0, 0, 1]}})", c0 + "/linearSettings/rotation",
         "unknown field 'rotation'"},
        {"an intro mode", s + R"(IntroEffect", "mode": "Fade"})", c0 + "/mode", "expected one of Flicker"},
        {"a bar axis", R"({"type": "Quarnel::Salvex::UI::HealthBarUI", "mode": "Diagonal"})", c0 + "/mode",
         "expected one of Horizontal, Vertical"},
        {"a laser without a template", s + R"(LaserSpawner"})", c0, "prefab is not set", true},
        {"a laser whose template is no laser", s + R"(LaserSpawner", "prefab": "#Thing"})", c0,
         "prefab has no Laser component"},
        {"an animation without frames", s + R"(AnimationLoop"})", c0, "sprites is empty", true},
    };
    for (const test::DataIssueCase& c : cases) test::ExpectDataIssue(c);
}

}  // namespace
