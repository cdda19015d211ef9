// Whole runs of the real game data: level 1 played headless to the end with a scripted
// input, and a run that is lost, revived once through the revive panel, lost again and
// ends on the game-over panel.

#include "support/GameWorld.h"
#include "support/TempDir.h"

#include "engine/app/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "session/GameManager.h"
#include "session/ReviveReward.h"
#include "session/UiManager.h"
#include "ship/Player.h"
#include "support/AdsSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The sweeping script is no real player: depending on the seed, it loses level 1 about
// two times in three. The run is tried with a few seeds, so that a change in how the game
// draws its random numbers does not turn this into a test of luck; each run is
// reproducible, and one that finishes must leave the store as a finished level does.
TEST(PlayThroughTest, LevelOnePlayedToTheEndSavesCoinsProgressAndScore) {
    const test::TempDir dir;
    const fs::path save = dir.root() / "save";
    bool completed = false;
    for (uint32_t seed = 1; seed <= 20 && !completed; ++seed) {
        fs::remove_all(save);
        // A returning player, straight into the gameplay scene: the tutorial was played.
        engine::Prefs::Open((save / "prefs.db").string());
        engine::Prefs::SetString("FirstTimeGame", "no");
        engine::Prefs::Close();
        engine::Options o;
        o.scene = "Play";
        o.headless = true;
        o.dataDir = test::kGameData;
        o.saveDir = save.string();
        o.inputFile = test::kGameData + "/input/sweep.json";
        o.seed = seed;
        o.seconds = 240;  // level 1 lasts about two and a half minutes
        ASSERT_EQ(engine::Application::Run(o), 0);

        engine::Prefs::Open((save / "prefs.db").string());
        EXPECT_EQ(engine::Prefs::GetString("NotFirstTime"), "true");
        completed = engine::Prefs::GetInt("highestSavedLevel") == 1;
        if (completed) {
            const int score = engine::Prefs::GetInt("highScore1", -1);
            EXPECT_GT(score, 0) << "the score of the finished run, under the completed level's number";
            EXPECT_EQ(engine::Prefs::GetInt("Coins", -1), score / 30) << "seed " << seed;
        } else {
            // Lost: the run's score is kept under the level's index and its coins are paid.
            const int score = engine::Prefs::GetInt("highScore0", 0);
            EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), score / 30) << "seed " << seed;
        }
        engine::Prefs::Close();
    }
    EXPECT_TRUE(completed) << "no seed let the sweep finish level 1";
}

namespace {

// Presses and releases touch 0 on the middle of a UI object, as a finger would.
void Tap(test::GameWorld& gw, engine::GameObject* target) {
    auto* r = target->GetComponent<engine::RectTransform>();
    ASSERT_NE(r, nullptr);
    engine::Vector2 c[4];
    r->GetWorldCorners(c);
    const engine::Vector2 mid = (c[0] + c[2]) * 0.5f;
    gw.input().PointerDown(0, mid);
    gw.Step();
    gw.input().PointerUp(0, mid);
    gw.Step();
}

}  // namespace

TEST(PlayThroughTest, LostRevivedOnceLostAgainEndsOnTheGameOverPanel) {
    test::GameWorld gw;
    ASSERT_NE(gw.LoadScene(2), nullptr);
    gw.Run(3.f);
    Player* ship = Player::instance;
    ASSERT_NE(ship, nullptr);
    engine::Ref<engine::GameObject> shipObject(ship->gameObject());

    ship->demageHealth(4);  // shot down: 3 - 4 = -1
    engine::GameObject* revivePanel = ReviveReward::Instance->revivePanel.get();
    ASSERT_TRUE(revivePanel->activeInHierarchy()) << "a revive is offered";
    EXPECT_FALSE(ship->isPlayerAlive);
    gw.Step();
    Tap(gw, revivePanel->transform()->Find("Frame/Watch")->gameObject());
    gw.Step();
    EXPECT_TRUE(test::VideoShowing()) << "the video is shown";
    gw.Run(5.5f);
    EXPECT_FALSE(revivePanel->activeInHierarchy());
    EXPECT_TRUE(ship->isPlayerAlive) << "revived";
    EXPECT_TRUE(ship->isShielded());
    EXPECT_FLOAT_EQ(ship->playerHealth, 0.f) << "shot down at -1, revived with one more health point";
    EXPECT_NEAR(ship->transform()->position().y, -6.86f, 1e-4);

    gw.Run(11.f);  // the revive's shield runs out
    ship->demageHealth(1);
    EXPECT_FALSE(revivePanel->activeInHierarchy()) << "one revive per level";
    EXPECT_FALSE(ship->isPlayerAlive);
    gw.Run(2.2f);
    EXPECT_FALSE(shipObject) << "the ship is gone after its explosion";
    EXPECT_TRUE(UiManager::Instance->gameOverPanel->activeInHierarchy());
}
