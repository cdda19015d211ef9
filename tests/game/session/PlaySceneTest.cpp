// The real gameplay scene loads and starts level 1.

#include "support/GameWorld.h"

#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

// Loads scene 2 into a fresh world and steps one frame, after which the manager singletons, level
// index 0, the stored first-run key and the border rectangle must be in place. The null checks
// come first because later lines read through the game manager's instance.
TEST(PlaySceneTest, StartsTheFirstLevelWithTheShipInsideTheBorders) {
    test::GameWorld gw;
    ASSERT_NE(gw.LoadScene(2), nullptr);
    gw.Step();
    ASSERT_NE(GameManager::instance, nullptr);
    ASSERT_NE(LevelManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->currentLevel, 0);
    EXPECT_EQ(engine::Prefs::GetString("NotFirstTime"), "true");
    const ScreenBorders& b = PlayerController::instance->borders;
    EXPECT_FLOAT_EQ(b.minX, -3.5f);
    EXPECT_FLOAT_EQ(b.maxX, 3.5f);
    EXPECT_FLOAT_EQ(b.minY, -7.f);
    EXPECT_FLOAT_EQ(b.maxY, 7.f);
    EXPECT_TRUE(Player::instance->isPlayerAlive);
}
