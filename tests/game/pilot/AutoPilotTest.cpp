// The autoplay pilot placed in the real gameplay scene: it flies the ship with a finger of
// its own through the engine's touch input, out of the way of a row of enemy shots fired
// at the ship.

#include "pilot/AutoPilot.h"
#include "support/GameWorld.h"

#include "engine/scene/Instantiate.h"
#include "ship/Player.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AutoPilotTest, FliesTheShipByTouchOutOfTheWayOfShotsFiredAtIt) {
    test::GameWorld gw;
    ASSERT_NE(gw.LoadScene(2), nullptr);
    engine::GameObject::Create("Pilot")->AddComponent<AutoPilot>();
    gw.Run(1.f);
    Player* ship = Player::instance;
    ASSERT_NE(ship, nullptr);
    const float health = ship->playerHealth;

    bool touched = false;
    float travelled = 0;
    for (int volley = 0; volley < 5; ++volley) {
        // Three shots side by side, straight down at where the ship is now.
        const engine::Vector3 at = ship->transform()->position();
        for (const float dx : {-0.3f, 0.f, 0.3f}) {
            engine::GameObject* shot =
                gw.Spawn("@templates/bullets/enemy_bullet_straight", at + engine::Vector3(dx, 5, 0));
            ASSERT_NE(shot, nullptr);
        }
        for (int frame = 0; frame < 90; ++frame) {
            gw.Step();
            touched = touched || !gw.input().state().touches().empty();
        }
        travelled += std::abs(ship->transform()->position().x - at.x);
    }
    EXPECT_TRUE(touched) << "the ship was flown by touch";
    EXPECT_GT(travelled, 2.f) << "the ship stayed in the line of fire";
    EXPECT_EQ(ship->playerHealth, health) << "a shot aimed at the ship hit it";
}
