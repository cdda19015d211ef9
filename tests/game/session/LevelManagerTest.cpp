// The wave cycle (banner, 2.5-second gaps, one wave at a time, the ship-changer roll, the
// level's end), power-up drops and the play clock.

#include "PlaySession.h"

#include "engine/core/Random.h"
#include "engine/services/Analytics.h"
#include "session/ReviveReward.h"
#include "ship/PlayerController.h"
#include "support/AdsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace engine;
using test::CountNamed;
using test::PlaySession;
using test::Sent;

namespace {

// Calls the level manager on its own object from OnDestroy, as a wave torn down with
// the level would.
class ReportsWhenDestroyed : public Behaviour {
    SL_COMPONENT(ReportsWhenDestroyed, Behaviour)
public:
    void OnDestroy() override {
        // The lookup is guarded because the level manager may already be gone from the object when
        // this runs.
        if (auto* lm = GetComponent<LevelManager>()) lm->waveCompleted();
    }
};

}  // namespace

SL_REFLECT(ReportsWhenDestroyed) {}

TEST(LevelManagerTest, WavesComeOneAtATimeWithTheChangerRolledBeforeAllButTheFirst) {
    struct Case {
        int chance;
        int changersBeforeWave[3];  // changers on the field once wave i is created
    };
    // At a chance of 100 every roll succeeds. There is no roll before the first wave, so the field
    // holds 0, 1 and then 2 changers; at 0 it stays empty.
    for (const Case& c : {Case{100, {0, 1, 2}}, Case{0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.chance);
        PlaySession s;
        s.UseLevels({test::LevelBuilder("Level")
                         .Waves({test::MakeWave("W1"), test::MakeWave("W2"), test::MakeWave("W3")})
                         .Changer(test::MakeDrop("Changer"), c.chance)});
        s.Begin();
        ASSERT_TRUE(PlaySession::Shown(PlaySession::ui().wavePanel));
        const char* names[] = {"W1", "W2", "W3"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            const std::string clone = std::string(names[i]) + "(Clone)";
            // The gap is bracketed: nothing at 2.45 seconds, the wave at 2.55. The loop relies on
            // each gap starting when the previous wave ends.
            s.gw().Run(2.45f);
            EXPECT_EQ(CountNamed(clone), 0) << "created before the 2.5-second gap ended";
            // Just before a wave appears, the count is still that of the wave before it, so the
            // roll happens at the end of the gap and not when the banner comes up.
            EXPECT_EQ(CountNamed("Changer(Clone)"), i == 0 ? 0 : c.changersBeforeWave[i - 1]);
            s.gw().Run(0.1f);
            EXPECT_EQ(CountNamed(clone), 1);
            EXPECT_EQ(CountNamed("Changer(Clone)"), c.changersBeforeWave[i]);
            EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().wavePanel));
            // The next wave waits for this one's end, however long it takes.
            s.gw().Run(20);
            // The last wave has no successor, and the guard also keeps the index inside the names
            // array.
            if (i < 2) {
                EXPECT_EQ(CountNamed(std::string(names[i + 1]) + "(Clone)"), 0);
            }
            s.EndWave(names[i]);
            EXPECT_EQ(CountNamed(clone), 0) << "the ended wave's root stays";
            EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().wavePanel));
        }
        // The level ends 2.5 s after its last wave, and the ship stops.
        EXPECT_EQ(PlaySession::WaveText(), "Level Completed");
        s.gw().Run(2.45f);
        EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().levelCompletePanel));
        // The ship stays alive through the final gap and is stopped only when the level is
        // completed.
        EXPECT_TRUE(Player::instance->isPlayerAlive);
        EXPECT_FALSE(Sent("Level_Completed_0"));
        s.gw().Run(0.1f);
        EXPECT_TRUE(PlaySession::Shown(PlaySession::ui().levelCompletePanel));
        EXPECT_TRUE(Sent("Level_Completed_0"));
        ASSERT_NE(Player::instance, nullptr);
        EXPECT_FALSE(Player::instance->isPlayerAlive);
        EXPECT_EQ(CountNamed("Changer(Clone)"), c.changersBeforeWave[2]) << "no roll after the last wave";
    }
}

TEST(LevelManagerTest, TheChangerDropsAboveTheShipAreaAtARandomColumn) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level")
                     .Waves({test::MakeWave("W1"), test::MakeWave("W2")})
                     .Changer(test::MakeDrop("Changer"), 100)});
    s.Begin();
    // Three seconds outlast the first gap, so W1 is on the field and can be ended. No changer is
    // rolled for it.
    s.gw().Run(3);
    s.EndWave("W1");
    // The second gap ends within this run, and the chance of 100 makes its roll certain to drop a
    // changer.
    s.gw().Run(3);
    GameObject* changer = test::FindNamed("Changer(Clone)");
    ASSERT_NE(changer, nullptr);
    const ScreenBorders& b = PlayerController::instance->borders;
    // Five units above the top of the ship's movement area; the column has to lie within that
    // area's sides.
    EXPECT_FLOAT_EQ(changer->transform()->position().y, b.maxY + 5);
    EXPECT_GE(changer->transform()->position().x, b.minX);
    EXPECT_LE(changer->transform()->position().x, b.maxX);
}

TEST(LevelManagerTest, TheGapStandsStillWhilePaused) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    // One second of the gap is used up here. The ten paused seconds add nothing, so 1.45 more make
    // 2.45 with no wave yet, and the last 0.1 brings it to 2.55.
    s.gw().Run(1);
    GameManager::instance->PauseGame();
    s.gw().Run(10);
    EXPECT_EQ(CountNamed("W1(Clone)"), 0);
    GameManager::instance->ResumeGame();
    s.gw().Run(1.45f);
    EXPECT_EQ(CountNamed("W1(Clone)"), 0);
    s.gw().Run(0.1f);
    EXPECT_EQ(CountNamed("W1(Clone)"), 1);
}

TEST(LevelManagerTest, AReportWhileTheLevelIsBeingDestroyedIsIgnored) {
    PlaySession s;
    GameObject* level = test::LevelBuilder("Level").Waves({test::MakeWave("W1"), test::MakeWave("W2")});
    // It goes on the level template itself, so its copy sits on the same object as the
    // LevelManager it reports to.
    level->AddComponent<ReportsWhenDestroyed>();
    s.UseLevels({level});
    s.Begin();
    s.gw().Run(3);
    // A wave has to be in progress, with the banner gone, so that a banner seen later could only
    // come from the report.
    ASSERT_EQ(CountNamed("W1(Clone)"), 1);
    ASSERT_FALSE(PlaySession::Shown(PlaySession::ui().wavePanel));

    Destroy(LevelManager::instance->gameObject());
    s.gw().Run(3);
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().wavePanel)) << "the report announced another wave";
    // Still the text of the first announcement, which shows that nothing wrote a new one while the
    // level was torn down.
    EXPECT_EQ(PlaySession::WaveText(), "Level 1 ");
    EXPECT_EQ(CountNamed("W2(Clone)"), 0);
}

// ---- power-up drops ----------------------------------------------------------------

TEST(LevelManagerTest, PowerUpIndexGivesTheTwoExtraDrawsToTheFirstTemplate) {
    struct Case {
        int count;
        std::vector<int> indexForDraw;  // r = 0 .. count + 1
    };
    // With n templates there are n + 2 possible draws. Draws below n pick their own index and the
    // last two fall back to 0: for three templates, draws 0 to 4 give 0, 1, 2, 0, 0.
    for (const Case& c : {Case{1, {0, 0, 0}}, Case{3, {0, 1, 2, 0, 0}}, Case{4, {0, 1, 2, 3, 0, 0}}}) {
        for (int r = 0; r < c.count + 2; ++r)
            EXPECT_EQ(LevelManager::PowerUpIndexFor(r, c.count), c.indexForDraw[r])
                << "n " << c.count << " r " << r;
    }
}

namespace {

// A level with only power-ups, in a world with the camera and the ship's movement area.
struct DropWorld {
    // The frame length can be chosen, so that a test covering hours of game time needs fewer
    // frames.
    explicit DropWorld(float dt = 1.f / 60.f) : gw(dt) {
        gw.AddCamera();
        // The drops take their height and column from this component's borders, so it has to exist
        // before the level does.
        GameObject::Create("Ship")->AddComponent<PlayerController>();
        GameObject* level = test::LevelBuilder("Level").PowerUps(
            {test::MakeDrop("A"), test::MakeDrop("B"), test::MakeDrop("C")});
        Instantiate(level);
        gw.Step();
    }
    int Drops() const { return CountNamed("A(Clone)") + CountNamed("B(Clone)") + CountNamed("C(Clone)"); }
    test::GameWorld gw;
};

}  // namespace

TEST(LevelManagerTest, APowerUpDropsEveryElevenSecondsOfGameTime) {
    DropWorld w;
    w.gw.Run(10.9f);
    EXPECT_EQ(w.Drops(), 0);
    w.gw.Run(0.2f);
    EXPECT_EQ(w.Drops(), 1);
    Time::SetTimeScale(0);
    w.gw.Run(30);
    EXPECT_EQ(w.Drops(), 1) << "dropped while paused";
    Time::SetTimeScale(1);
    // 11.1 seconds have counted so far, as the paused 30 did not. This brings the total to 110,
    // where the tenth drop is due.
    w.gw.Run(110 - 11.1f);
    EXPECT_EQ(w.Drops(), 10);

    const ScreenBorders& b = PlayerController::instance->borders;
    // Both start at the opposite border, so that the first drop found sets each of them.
    float minX = b.maxX, maxX = b.minX;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            // The level is itself a copy and would otherwise be measured as a drop.
            if (go->name().find("(Clone)") == std::string::npos || go->name() == "Level(Clone)") return;
            const Vector3 p = go->transform()->position();
            // The test drops stay where they were created, so their height can still be checked
            // long afterwards.
            EXPECT_FLOAT_EQ(p.y, b.maxY + 5) << go->name();
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        },
        true);
    EXPECT_GE(minX, b.minX);
    EXPECT_LE(maxX, b.maxX);
    EXPECT_GT(maxX - minX, 1.f) << "every drop fell in the same column";
}

TEST(LevelManagerTest, ADropDrawsItsTemplateBeforeItsColumn) {
    // Replays of a seeded run depend on the order of the draws.
    DropWorld w;
    w.gw.Run(11.1f);
    ASSERT_EQ(w.Drops(), 1);
    const ScreenBorders& b = PlayerController::instance->borders;
    // Seeding again replays the sequence from its start, so the two draws below must repeat those
    // of the drop, in the same order and with the same ranges. An extra draw in the level code
    // would shift the column and fail here.
    Random::InitState(1234);  // the world's seed; nothing else drew since
    // The upper bound for whole numbers is exclusive: 0 to 4 are the five draws for three
    // templates.
    const int index = LevelManager::PowerUpIndexFor(Random::Range(0, 5), 3);
    const float x = Random::Range(b.minX, b.maxX);
    const char* names[] = {"A(Clone)", "B(Clone)", "C(Clone)"};
    GameObject* drop = test::FindNamed(names[index]);
    ASSERT_NE(drop, nullptr) << "expected " << names[index];
    EXPECT_FLOAT_EQ(drop->transform()->position().x, x);
}

TEST(LevelManagerTest, TheFirstPowerUpTakesThreeDrawsInNPlusTwo) {
    // Frames of a third of a second cover the 6601 seconds in about 19,800 steps, where 60 frames
    // a second would take about 396,000.
    DropWorld w(1.f / 3.f);
    const int drops = 600;
    // The extra second gives the last drop room, so that rounding in the summed frame times cannot
    // lose it.
    w.gw.Run(11.f * drops + 1);
    ASSERT_EQ(w.Drops(), drops);
    // Expected 360, 120, 120 (3/5, 1/5, 1/5); the bounds are about four standard deviations.
    EXPECT_NEAR(CountNamed("A(Clone)"), 360, 48);
    // For a share of 1/5 the deviation is the root of 600 * 0.2 * 0.8, about 9.8, which gives 40.
    // For 3/5 it is 12, which gives the 48 above.
    EXPECT_NEAR(CountNamed("B(Clone)"), 120, 40);
    EXPECT_NEAR(CountNamed("C(Clone)"), 120, 40);
}

// ---- the play clock ----------------------------------------------------------------

TEST(LevelManagerTest, TheClockShowsMinutesAndSecondsWithoutHours) {
    // The time is rounded to milliseconds and then cut to whole seconds: 59.9994 becomes 59.999
    // and shows 00:59, while 59.9996 becomes 60.000 and shows 01:00. Whole hours drop out, so 7325
    // seconds, or 2:02:05, show as 02:05.
    const std::pair<float, const char*> cases[] = {
        {0.f, "00:00"},    {59.9f, "00:59"},  {59.9994f, "00:59"}, {59.9996f, "01:00"},
        {60.f, "01:00"},   {61.5f, "01:01"},  {599.f, "09:59"},    {3599.f, "59:59"},
        {3600.f, "00:00"}, {3661.f, "01:01"}, {7325.f, "02:05"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelManager::FormatClock(seconds), text) << seconds;
}

TEST(LevelManagerTest, TheClockRunsOnlyWhileTheShipIsAlive) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
    s.Begin();
    // Stopping half a second past a full one keeps the text clear of a change caused by frame
    // rounding.
    s.gw().Run(3.5f);
    EXPECT_EQ(PlaySession::ui().timeTxt->text, "00:03");
    const float before = LevelManager::instance->elapsedTime();

    // The flag is cleared directly, without damage, so that no revive offer or game over
    // interferes with the clock.
    Player::instance->isPlayerAlive = false;
    s.gw().Run(5);
    EXPECT_FLOAT_EQ(LevelManager::instance->elapsedTime(), before);
    EXPECT_EQ(PlaySession::ui().timeTxt->text, "00:03");

    Player::instance->isPlayerAlive = true;
    // Counting goes on from the held time: about 3.5 plus 1 makes 4.5, shown as 00:04.
    s.gw().Run(1);
    EXPECT_NEAR(LevelManager::instance->elapsedTime(), before + 1, 0.02f);
    EXPECT_EQ(PlaySession::ui().timeTxt->text, "00:04");
}

// A last wave whose enemies fly off while the lost ship's revive is on offer: the level
// is not won behind the offer. Given up, the level is lost alone; revived, it is won.
TEST(LevelManagerTest, ALastWaveEndingWhileTheShipIsLostWaitsForItsRevive) {
    for (const bool revived : {false, true}) {
        SCOPED_TRACE(revived ? "revived" : "given up");
        PlaySession s;
        s.UseLevels({test::LevelBuilder("Level").Waves({test::MakeWave("W1")})});
        s.Begin();
        // Just past the 2.5-second gap, so the only wave is on the field before the ship is lost.
        s.gw().Run(2.6f);
        ASSERT_TRUE(test::WaitForRewardedVideo(s.gw()));
        Player::instance->demageHealth(4);
        ASSERT_TRUE(ReviveReward::Instance->offerOpen());
        s.EndWave("W1");
        // Longer than the 2.5 seconds after which a last wave normally completes the level, so a
        // win behind the offer would show by now.
        s.gw().Run(3);
        EXPECT_FALSE(Sent("Level_Completed_0")) << "won while the ship was lost";
        EXPECT_NE(PlaySession::WaveText(), "Level Completed");
        if (revived) {
            // Stands in for a video watched to its end. The grant is set before Rewarded runs, as
            // that call is what acts on it.
            ReviveReward::Instance->rewardGranted = true;
            ReviveReward::Instance->Rewarded();
        } else {
            ReviveReward::Instance->cancelBtn();
        }
        // Long enough for either ending: the level's completion gap after a revive, or the delay
        // before the game over.
        s.gw().Run(5.5f);
        // Each outcome is checked together with the absence of the other, so a level both won and
        // lost would fail.
        EXPECT_EQ(Sent("Level_Completed_0"), revived);
        EXPECT_EQ(Sent("Level_Failed_0"), !revived);
        EXPECT_EQ(PlaySession::Shown(PlaySession::ui().levelCompletePanel), revived);
        EXPECT_EQ(PlaySession::Shown(PlaySession::ui().gameOverPanel), !revived);
    }
}
