// The real gameplay scene loads and starts level 1.

#include "support/GameWorld.h"

#include "engine/ui/Canvas.h"
#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

#include <vector>

// Loads the gameplay scene and checks what its first frame sets up: the managers, the starting
// level, a saved flag and the borders the ship may move in. The second test repeats the load for
// several window shapes and checks that the world borders and the HUD size follow the fitted play
// area, not the window.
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

TEST(PlaySceneTest, EveryWindowShapeShowsTheSame9By16PlayAreaForWorldAndHud) {
    struct Case {
        int width, height;
        engine::PixelBox area;
    };
    // The largest 9:16 area is centred in the window. For 960x540 the height limits it: 540 * 9 /
    // 16 = 303.75, rounded to 304, with (960 - 304) / 2 = 328 on the left. For 540x1170 the width
    // limits it, leaving (1170 - 960) / 2 = 105 below.
    const std::vector<Case> cases = {
        {540, 960, {0, 0, 540, 960}},   {960, 540, {328, 0, 304, 540}},  {1080, 1920, {0, 0, 1080, 1920}},
        {800, 960, {130, 0, 540, 960}}, {540, 1170, {0, 105, 540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        test::GameWorld gw;
        // Set before the scene loads, so its first frame already sees this shape.
        engine::Screen::SetSize(c.width, c.height);
        ASSERT_NE(gw.LoadScene(2), nullptr);
        gw.Step();
        EXPECT_EQ(engine::Screen::area(), c.area);
        const ScreenBorders& b = PlayerController::instance->borders;
        EXPECT_NEAR(b.minX, -3.5f, 0.02f);
        EXPECT_NEAR(b.maxX, 3.5f, 0.02f);
        EXPECT_FLOAT_EQ(b.maxY, 7.f);
        auto* hud = engine::GameObject::Find("HUD")->GetComponent<engine::Canvas>();
        EXPECT_NEAR(hud->size().x, 1080, 4) << "the HUD spans the play area's width";
        EXPECT_NEAR(hud->size().y, 1920, 4);
    }
}
