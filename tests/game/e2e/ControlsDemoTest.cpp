// The framework's player controls as a player meets them: the demo scene, started by name,
// played headless with its input script. Each of its five ships moves its own way: the
// swiped one follows the drag up and to the right and turns towards it, the zig-zag one
// turns, the WASD one goes right and up by its axes, the mouse one eases towards the held
// pointer, and the rocket turns clockwise and thrusts off along its new nose. On its way
// up the WASD ship flies through the speed item and keeps half as much speed again.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

struct Pose {
    float x = 0, y = 0, angle = 0;
    float speed = 0;  // its PlayerControls speed
};

std::map<std::string, Pose> Ships(const std::string& dump, bool& speedItemLeft) {
    std::ifstream in(dump);
    const nlohmann::json d = nlohmann::json::parse(in);
    std::map<std::string, Pose> out;
    speedItemLeft = false;
    for (const auto& scene : d.at("scenes"))
        for (const auto& o : scene.value("objects", nlohmann::json::array())) {
            const std::string name = o.value("name", "");
            speedItemLeft |= name == "SpeedItem";
            if (name.size() < 4 || name.substr(name.size() - 4) != "Ship") continue;
            Pose pose{o.at("position")[0].get<float>(), o.at("position")[1].get<float>(),
                      o.at("rotation")[2].get<float>()};
            for (const auto& c : o.at("components"))
                if (c.value("type", "") == "Quarnel.Salvex.Framework.PlayerControls")
                    pose.speed = c.at("speed");
            out[name] = pose;
        }
    return out;
}

}  // namespace

TEST(ControlsDemoTest, EachShipOfTheDemoSceneMovesByItsModeFromTheScript) {
    const test::TempDir dir;
    engine::Options o;
    o.headless = true;
    o.dataDir = test::kGameData;
    o.saveDir = dir.root().string();
    o.scene = "ControlsDemo";
    o.inputFile = test::kGameData + "/input/controls_demo.json";
    o.seconds = 5.5;
    o.dumpJson = (dir.root() / "dump.json").string();
    ASSERT_EQ(engine::Application::Run(o), 0);

    bool speedItemLeft = true;
    const std::map<std::string, Pose> ships = Ships(o.dumpJson, speedItemLeft);
    ASSERT_EQ(ships.size(), 5u);
    // Each ship starts facing up (90 degrees); positions below are where the scene puts them.
    const Pose swipe = ships.at("SwipeShip"), zig = ships.at("ZigZagShip"), wasd = ships.at("WasdShip"),
               mouse = ships.at("MouseShip"), rocket = ships.at("RocketShip");
    EXPECT_GT(swipe.x, -3 + 0.5f) << "dragged right";
    EXPECT_GT(swipe.y, -5 + 1) << "and up";
    EXPECT_GT(swipe.angle, 20);
    EXPECT_LT(swipe.angle, 88) << "turned from straight up towards the drag's direction";
    EXPECT_NE(zig.angle, 90) << "circling";
    // D held 0.25 s and W 0.9 s at 8 units per second, the axes ramping at 3 per second.
    EXPECT_GT(wasd.x, 0.5f);
    EXPECT_GT(wasd.y, -5 + 4);
    EXPECT_GT(wasd.y - (-5), wasd.x) << "W was held longer than D";
    EXPECT_FALSE(speedItemLeft) << "the WASD ship took the speed item";
    EXPECT_FLOAT_EQ(wasd.speed, 1.5f) << "one step of 0.5, not yet slowed down again";
    EXPECT_FLOAT_EQ(zig.speed, 1) << "ships without a speed receiver keep their speed";
    // The pointer was held at pixel (420, 700): world (2.5, 3.67).
    EXPECT_NEAR(mouse.x, 2.5f, 0.1f);
    EXPECT_NEAR(mouse.y, 3.67f, 0.2f);
    EXPECT_LT(rocket.angle, 90) << "D turned it clockwise";
    EXPECT_GT(std::hypot(rocket.x - 3, rocket.y + 5), 1) << "W thrust it away";
}
