// Per-player and per-game data: created on first use, kept across scene loads; the
// speed-run clock on unscaled time; scene data made afresh per scene.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/Config.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace F = Quarnel::Tindral::Framework;

TEST(PlayerDataTest, EntriesAreCreatedOnFirstUseWithTheLivesOfThatMoment) {
    test::FrameworkWorld fw;
    // A negative index creates nothing and gives null, so callers have to check the result.
    EXPECT_EQ(F::PlayerData::Get(-1), nullptr);
    // Asking for index 2 grows the list to three slots but fills only the last; the skipped ones
    // stay empty until they are asked for.
    F::PlayerData* third = F::PlayerData::Get(2);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(F::PlayerData::_data.size(), 3u);
    EXPECT_FALSE(F::PlayerData::_data[0]);
    EXPECT_FALSE(F::PlayerData::_data[1]);
    EXPECT_EQ(third->scoreboard, 0);
    EXPECT_EQ(third->lives, 3);
    EXPECT_TRUE(third->custom.data.empty());

    // The default is read when an entry is created. Player 2 therefore keeps 3 lives, while player
    // 0, whose slot was still empty, starts with 5.
    F::PlayerData::defaultLives = 5;
    EXPECT_EQ(F::PlayerData::Get(2)->lives, 3) << "an existing entry keeps its lives";
    EXPECT_EQ(F::PlayerData::Get(0)->lives, 5);
    EXPECT_EQ(F::PlayerData::Get(2), third) << "growing keeps the entries where they are";
    // Grows the list from 3 slots to 8. The pointer to player 2 must survive this, since callers
    // hold on to it.
    F::PlayerData::Get(7);
    EXPECT_EQ(F::PlayerData::Get(2), third);
    EXPECT_EQ(F::PlayerData::_data.size(), 8u);
}

TEST(PlayerDataTest, AnIndexNoGameHasIsRefusedWithAWarning) {
    test::FrameworkWorld fw;
    engine::LogCapture log;
    // Slots are made up to the index asked for, so an unchecked index of two billion would try to
    // allocate that many. The list must still be empty afterwards.
    EXPECT_EQ(F::PlayerData::Get(2'000'000'000), nullptr);
    EXPECT_TRUE(log.Contains("PlayerData.Get(2000000000)", engine::LogLevel::Warning));
    EXPECT_TRUE(F::PlayerData::_data.empty());
}

TEST(SceneDataTest, PlayerSlotsGrowOnDemandAndADestroyedInstanceIsMadeAgain) {
    test::FrameworkWorld fw;
    EXPECT_EQ(F::SceneData::Get(-1), nullptr);
    // Slots fill as in PlayerData: index 1 makes two and leaves the first empty, and asking again
    // returns the same Config.
    F::Config* second = F::SceneData::Get(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(F::SceneData::instance()->player.size(), 2u);
    EXPECT_FALSE(F::SceneData::instance()->player[0]);
    EXPECT_EQ(F::SceneData::Get(1), second);

    F::SceneData* first = F::SceneData::instance();
    engine::Destroy(first->gameObject());
    // `first` must not be used after this step. The next instance() call builds a new object that
    // carries none of the old player slots over.
    fw.Step();
    F::SceneData* again = F::SceneData::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->player.empty());
    EXPECT_EQ(again->gameObject()->name(), "Scene Data");
}

TEST(ConfigTest, ToStringIsOneKeyValueLinePerEntry) {
    // Line breaks stand between entries only, with none at the end. Nothing is escaped or skipped:
    // a value may contain "=", and an empty entry leaves a bare "=".
    const std::vector<std::pair<std::vector<F::Config::Data>, std::string>> cases = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"a", "1"}, {"b", "2"}}, "a=1\nb=2"},
        {{{"", ""}, {"k", "x=y"}}, "=\nk=x=y"},
    };
    for (const auto& [entries, text] : cases) {
        F::Config c;
        c.data = entries;
        EXPECT_EQ(c.ToString(), text);
    }
}

TEST(GameDataTest, TheSpeedRunClockRunsOnUnscaledTimeAndStopsWhilePaused) {
    test::FrameworkWorld fw;
    engine::TimeState& time = engine::Time::state();
    // The clock is set by hand, so the readings don't depend on how long the test takes.
    time.unscaledTime = 10;
    EXPECT_EQ(F::GameData::GetSpeedRun(), "00:00:00") << "the first reading adds nothing";
    time.unscaledTime = 10 + 3725.5;
    // A reading formats the total first and adds the time since the last reading afterwards, so it
    // lags by one. The 3725.5 seconds appear on the next call as 1 h 2 min 5 s, with the fraction
    // dropped.
    EXPECT_EQ(F::GameData::GetSpeedRun(), "00:00:00") << "shows the time before this reading";
    EXPECT_EQ(F::GameData::GetSpeedRun(), "01:02:05");

    engine::Time::SetTimeScale(0);
    time.unscaledTime += 100;
    // A reading while paused moves the reference time on without adding to the total. If the 100
    // seconds were kept, the next reading would show 01:03:45.
    EXPECT_EQ(F::GameData::GetSpeedRun(), "01:02:05");
    EXPECT_EQ(F::GameData::GetSpeedRun(), "01:02:05") << "the paused time was dropped";
    engine::Time::SetTimeScale(1);

    // Hours are those of a day.
    const std::vector<std::pair<float, std::string>> shown = {
        {59.99f, "00:00:59"}, {86399.f, "23:59:59"}, {86400.f, "00:00:00"}, {90061.f, "01:01:01"}};
    for (const auto& [seconds, text] : shown) {
        // The unscaled time no longer moves, so each reading adds nothing and shows exactly the
        // total written here. Seconds are cut, not rounded, and 90061 is a day plus 3661 seconds,
        // shown as 01:01:01.
        F::GameData::speedRun = seconds;
        EXPECT_EQ(F::GameData::GetSpeedRun(), text) << seconds;
    }
}

TEST(ObjectCounterTest, CountsEnabledCounters) {
    test::FrameworkWorld fw;
    engine::GameObject* a = engine::GameObject::Create("A");
    a->AddComponent<F::ObjectCounter>();
    engine::GameObject* b = engine::GameObject::Create("B");
    auto* counter = b->AddComponent<F::ObjectCounter>();
    EXPECT_EQ(F::ObjectCounter::objects, 2);
    // Disabling takes the counter off at once, while the destroyed object below is taken off only
    // when the frame ends.
    counter->SetEnabled(false);
    EXPECT_EQ(F::ObjectCounter::objects, 1);
    engine::Destroy(a);
    fw.Step();
    EXPECT_EQ(F::ObjectCounter::objects, 0);
}
