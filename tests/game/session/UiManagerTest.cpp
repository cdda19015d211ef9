// The wave banner with its boss warning, the lives picture, and the end-of-run figures:
// coins from the score, the coin balance and the level score keys.

#include "PlaySession.h"

#include "engine/storage/Prefs.h"
#include "engine/tween/TweenAnimation.h"
#include "ship/PlayerFiring.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace engine;
using test::PlaySession;

// Checks what the UI manager shows and saves as waves, health and score change. The wave tests
// play levels built in code, end each wave by removing its enemies and read the banner that
// follows. The score tests add points through UpdateScore and end the run through the game
// manager, then compare the figures on the panel with the stored keys. Stored values that a case
// depends on are written before the scene loads.
TEST(UiManagerTest, TheBannerAnnouncesTheLevelEachWaveTheBossAndTheEnd) {
    struct Case {
        bool boss;
        int levelIndex;
        const char* texts[4];  // at level start, after waves 1, 2 and 3
    };
    // In the boss level the last wave is the boss, so after wave 2 the banner has no text and the
    // warning shows instead. The banner counts levels from 1, so level index 1 reads as "Level 2
    // ".
    for (const Case& c : {Case{false, 0, {"Level 1 ", "Wave: 2", "Wave: 3", "Level Completed"}},
                          Case{true, 1, {"Level 2 ", "Wave: 2", "", "Level Completed"}}}) {
        SCOPED_TRACE(c.boss ? "boss level" : "plain level");
        // The saved key picks the level that starts, so it has to be there before the scene loads.
        PlaySession s([&] { Prefs::SetInt("highestSavedLevel", c.levelIndex); });
        std::vector<GameObject*> levels;
        // The list needs an entry for every index up to the one that starts: for index 1, two
        // levels are built and the second is played.
        for (int i = 0; i <= c.levelIndex; ++i) {
            test::LevelBuilder level("Level");
            level.Waves({test::MakeWave("W1"), test::MakeWave("W2"), test::MakeWave("W3")});
            if (c.boss) level.Boss();
            // The builder converts to its root object, which stays alive after the builder goes
            // out of scope.
            levels.push_back(level);
        }
        s.UseLevels(levels);
        s.Begin();
        UiManager& ui = PlaySession::ui();
        auto* shake = ui.Camera->GetComponent<TweenAnimation>();
        ASSERT_NE(shake, nullptr);
        const char* waves[] = {"W1", "W2", "W3"};
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(step);
            EXPECT_TRUE(PlaySession::Shown(ui.wavePanel));
            EXPECT_EQ(PlaySession::WaveText(), c.texts[step]);
            const bool warning = c.boss && step == 2;
            EXPECT_EQ(PlaySession::Shown(ui.bossWarning), warning);
            EXPECT_EQ(PlaySession::Shown(ui.bossHealth), c.boss && step == 2);
            if (step <= 2) {
                EXPECT_EQ(shake->enabled(), warning) << "the camera shake";
            }
            if (warning) {
                // 2.9 s and then 0.2 s more fall on either side of the warning's 3 s. The boss bar
                // comes up with the warning but has to outlast it.
                s.gw().Run(2.9f);
                EXPECT_TRUE(PlaySession::Shown(ui.bossWarning));
                s.gw().Run(0.2f);
                EXPECT_FALSE(PlaySession::Shown(ui.bossWarning)) << "the warning stays past 3 s";
                EXPECT_TRUE(PlaySession::Shown(ui.bossHealth)) << "the boss bar went with the warning";
            }
            // After the third wave there is nothing left to end, and waves has no entry for index
            // 3.
            if (step == 3) break;
            // The wait gives the next wave time to come onto the field. EndWave looks for its
            // clone and fails if there is none.
            s.gw().Run(3.2f);
            s.EndWave(waves[step]);
        }
    }
}

TEST(UiManagerTest, TheLastBannerStartsTheShipsExitFlight) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    s.gw().Run(3);
    // Read before the wave ends, because the last banner starts the flight and the ship is already
    // moving after that.
    const float y = Player::instance->transform()->position().y;
    s.EndWave("W1");
    ASSERT_EQ(PlaySession::WaveText(), "Level Completed");
    EXPECT_FALSE(PlayerFiring::instance->enabled());
    s.gw().Run(1);
    EXPECT_GT(Player::instance->transform()->position().y, y + 3);
}

TEST(UiManagerTest, TheLivesPictureFollowsWholeHealthPoints) {
    PlaySession s;
    UiManager& ui = PlaySession::ui();
    // The cases index the pictures up to 3, so a shorter list has to stop the test here.
    ASSERT_EQ(ui.livesImgs.size(), 4u);
    // Fractions are dropped, so 2.5 shows picture 2. Values outside the range stop at its ends: 7
    // gives 3 and -1 gives 0, which keeps the index inside the four pictures.
    const std::pair<float, int> cases[] = {{0.9f, 0}, {1.f, 1}, {2.5f, 2}, {3.f, 3}, {7.f, 3}, {-1.f, 0}};
    for (const auto& [health, picture] : cases) {
        ui.UpdateLives(health);
        EXPECT_EQ(ui.currentLives->sprite.get(), ui.livesImgs[picture].get()) << health;
    }
}

TEST(UiManagerTest, TheRunsScoreBecomesCoinsAddedToTheBalance) {
    enum class End { GameOver, LevelComplete };
    struct Case {
        End end;
        int score;
        int balance;  // stored "Coins" before the run, -1 for none
        const char* shownCoins;
        int storedCoins;
        const char* scoreKey;  // null: no score saved
    };
    // Every 30 points make one coin, rounded down: 59 gives 1, 29 gives 0 and 250 gives 8. A game
    // over on level index 0 saves the score under highScore0, while completing that level saves it
    // under highScore1. In the last case the panel shows all 3 coins earned although the balance
    // has room for only 1.
    const Case cases[] = {
        {End::GameOver, 59, -1, "1", 1, "highScore0"},
        {End::GameOver, 29, -1, "0", 0, "highScore0"},
        {End::GameOver, 30, 5, "1", 6, "highScore0"},
        {End::GameOver, 0, 7, "0", 7, nullptr},
        {End::LevelComplete, 250, -1, "8", 8, "highScore1"},
        {End::LevelComplete, 250, 12, "8", 20, "highScore1"},
        // A full balance stays full instead of wrapping round to a debt.
        {End::LevelComplete, 250, INT32_MAX, "8", INT32_MAX, "highScore1"},
        {End::GameOver, 59, INT32_MAX - 1, "1", INT32_MAX, "highScore0"},
        {End::GameOver, 90, INT32_MAX - 1, "3", INT32_MAX, "highScore0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + (c.end == End::GameOver ? " game over" : " level complete"));
        PlaySession s([&] {
            // With -1 the key is not written at all, so the run starts as it would for a player
            // who has no balance yet.
            if (c.balance != -1) Prefs::SetInt("Coins", c.balance);
        });
        s.Begin();
        UiManager& ui = PlaySession::ui();
        // The call adds to the running score, which is 0 in a new session, so the total equals the
        // case's score.
        ui.UpdateScore(c.score);
        EXPECT_EQ(ui.playerLiveScore->text, std::to_string(c.score));
        if (c.end == End::GameOver) {
            GameManager::instance->GameOver();
            EXPECT_EQ(ui.gameOverCurrentScore->text, std::to_string(c.score));
            EXPECT_EQ(ui.coinsEarned->text, c.shownCoins);
        } else {
            GameManager::instance->LevelCompleted();
            EXPECT_TRUE(PlaySession::Shown(ui.levelCompletePanel));
            EXPECT_FALSE(PlaySession::Shown(ui.scoreBox));
            EXPECT_FALSE(PlaySession::Shown(ui.currentLives));
            EXPECT_FALSE(PlaySession::Shown(ui.gamePauseBtn));
            EXPECT_EQ(ui.levelCompleteCurrentScore->text, std::to_string(c.score));
            EXPECT_EQ(ui.coinsEarnedCom->text, c.shownCoins);
        }
        // The default of -1 tells a missing key from a stored 0. A run that earns nothing still
        // has to leave a balance of 0 behind.
        EXPECT_EQ(Prefs::GetInt("Coins", -1), c.storedCoins);
        EXPECT_TRUE(PlaySession::Playing("mainBack"));
        // Both keys are checked, so a score saved under the wrong one fails, and so does a run of
        // 0 points that saves any.
        for (const char* key : {"highScore0", "highScore1"}) {
            const bool expected = c.scoreKey && std::string(key) == c.scoreKey;
            EXPECT_EQ(Prefs::HasKey(key), expected) << key;
            if (expected) {
                EXPECT_EQ(Prefs::GetInt(key), c.score) << key;
            }
        }
    }
}

TEST(UiManagerTest, TheScoreStopsAtItsLargestValue) {
    PlaySession s;
    s.Begin();
    UiManager& ui = PlaySession::ui();
    // There is room for 15 more points and the next call adds 20, so a plain sum would overflow by
    // 5.
    ui.UpdateScore(INT32_MAX - 15);
    ui.UpdateScore(20);
    EXPECT_EQ(ui.currentScore(), INT32_MAX);
    EXPECT_EQ(ui.playerLiveScore->text, "2147483647");
    GameManager::instance->GameOver();
    // The coins come from the capped score: 2147483647 / 30, rounded down, is 71582788.
    EXPECT_EQ(ui.coinsEarned->text, std::to_string(INT32_MAX / 30));
    EXPECT_EQ(Prefs::GetInt("highScore0"), INT32_MAX);
}

TEST(UiManagerTest, EachRunOfALevelStoresItsOwnScoreEvenWhenLower) {
    PlaySession s;
    s.Begin();
    for (const int score : {300, 60}) {
        SCOPED_TRACE(score);
        // The UI manager is asked for again on each pass, because the reload replaces the one from
        // the run before.
        PlaySession::ui().UpdateScore(score);
        GameManager::instance->GameOver();
        EXPECT_EQ(Prefs::GetInt("highScore0"), score);
        GameManager::instance->ReloadScene(false);
        s.gw().Step(2);
        ASSERT_NE(UiManager::Instance, nullptr);
        // A score left over from the last run would be added to the next one and spoil the
        // comparison, so the test stops here if the reload did not clear it.
        ASSERT_EQ(UiManager::Instance->currentScore(), 0) << "the scene was not reloaded";
    }
    // A run without points leaves the last score alone.
    GameManager::instance->GameOver();
    EXPECT_EQ(Prefs::GetInt("highScore0"), 60);
    // 300 points give 10 coins, 60 give 2 and the run without points adds none. The balance builds
    // up over the runs, while the score key keeps only the latest score above 0.
    EXPECT_EQ(Prefs::GetInt("Coins"), 12);
}
