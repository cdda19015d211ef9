// The daily reward ladder over the days a player comes back: consecutive days walk up
// the seven steps and start again, a missed day restarts, the same day (or a clock set
// back) shows "claimed", and a stored date or step that cannot be used starts a fresh
// ladder with a warning. The menu's check runs 3 seconds after it opens.

#include "MenuSession.h"

#include "engine/core/Log.h"
#include "engine/services/DeviceClock.h"
#include "frontend/DailyRewardSystem.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using namespace engine;
using test::MenuSession;

namespace {

// Noon on 10 March 2024 plus `days`: noon keeps clear of any daylight-saving shift.
std::time_t Day(int days) {
    // The month counts from 0 and the year from 1900, so 2 and 124 mean March 2024. mktime
    // normalises a day outside the month, so negative offsets work: Day(-3) is 7 March. The -1 in
    // tm_isdst leaves the daylight-saving question to the library.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 10 + days;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// One menu visit: a fresh ladder over the saved keys, checked at `now`.
class Ladder {
public:
    Ladder() {
        // One menu serves all the visits of a test, so the coins and diamonds claimed on different
        // days add up in it.
        menu_ = GameObject::Create("Menu")->AddComponent<MainMenue>();
        gw_.Step();
    }
    // The clock is set through a static call, so a date left in place would reach the tests that
    // run afterwards.
    ~Ladder() { DeviceClock::SetNow(std::nullopt); }

    // Sets the clock before the check reads it, then builds the ladder's objects anew, so that
    // what carries over from one visit to the next is the saved keys and the menu. A reference
    // returned by an earlier visit is dead after the next call.
    DailyRewardSystem& Visit(std::time_t now) {
        DeviceClock::SetNow(now);
        // Empty on the first visit. Later the panel, buttons and marks go with their root at once,
        // so a search for "Daily" finds the new object and not the old one.
        if (root_) DestroyImmediate(root_.get());
        root_ = Ref<GameObject>(GameObject::Create("Daily"));
        panel_ = Ref<GameObject>(GameObject::Create("Panel"));
        claimed_ = Ref<GameObject>(GameObject::Create("Claimed"));
        // Panel, text, buttons and marks all start hidden, so whatever shows after the check was
        // switched on by it.
        panel_->SetActive(false);
        claimed_->SetActive(false);
        panel_->transform()->SetParent(root_->transform());
        claimed_->transform()->SetParent(root_->transform());
        daily_ = root_->AddComponent<DailyRewardSystem>();
        daily_->rewardPanel = panel_;
        daily_->claimedTxtPic = claimed_;
        // Buttons and marks share one index per step, counted from 0, while the object names count
        // from 1. offered() and marked() rely on both lists holding seven entries in this order.
        for (int i = 0; i < 7; ++i) {
            GameObject* b = GameObject::Create("Claim" + std::to_string(i + 1));
            b->transform()->SetParent(panel_->transform());
            b->SetActive(false);
            daily_->rewardButtons.emplace_back(b);
            GameObject* mark = GameObject::Create("Done" + std::to_string(i + 1));
            mark->transform()->SetParent(panel_->transform());
            mark->SetActive(false);
            daily_->claimedMarks.emplace_back(mark);
        }
        // Called directly, so no visit has to wait out the menu's 3 seconds.
        daily_->CheckRewardStatus();
        return *daily_;
    }
    bool panelOpen() const { return panel_->activeSelf(); }
    bool claimedShown() const { return claimed_->activeSelf(); }
    // The step whose button is offered; -1 for none.
    int offered() const {
        // Gives -2 when more than one button is on: with buttons 0 and 3 active, step becomes 0
        // and then -2, which matches no expected value. It reads each button's own switch, so a
        // button left on inside a closed panel still counts.
        int step = -1;
        for (int i = 0; i < 7; ++i)
            if (daily_->rewardButtons[i]->activeSelf()) step = step == -1 ? i : -2;
        return step;
    }
    // How many steps, from the first, show their "claimed" mark; -1 when the marks shown
    // are not the first ones.
    int marked() const {
        // Counts the unbroken run from the first mark, then looks for strays behind it. With marks
        // 0, 1 and 3 on, n stops at 2 and the mark at 3 makes the result -1.
        int n = 0;
        while (n < 7 && daily_->claimedMarks[n]->activeSelf()) ++n;
        for (int i = n; i < 7; ++i)
            if (daily_->claimedMarks[i]->activeSelf()) return -1;
        return n;
    }
    // ClaimReward counts from 1 and offered() from 0. Call this while a step is offered; with
    // none, -1 would turn into a claim of reward 0.
    void ClaimOffered() { daily_->ClaimReward(offered() + 1); }
    MainMenue& menu() { return *menu_; }

private:
    // Declared first, so the world exists before the other members and is destroyed after the
    // references to its objects.
    test::GameWorld gw_;
    MainMenue* menu_ = nullptr;
    Ref<GameObject> root_, panel_, claimed_;
    DailyRewardSystem* daily_ = nullptr;
};

}  // namespace

TEST(DailyRewardSystemTest, SevenDaysInARowGiveTheWholeLadderAndTheEighthStartsAgain) {
    Ladder l;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        l.Visit(Day(day));
        EXPECT_TRUE(l.panelOpen());
        EXPECT_FALSE(l.claimedShown());
        EXPECT_EQ(l.offered(), day);
        EXPECT_EQ(l.marked(), day) << "the days before are marked claimed";
        l.ClaimOffered();
        EXPECT_TRUE(l.claimedShown());
        EXPECT_EQ(l.offered(), -1) << "claimed: no button left";
        EXPECT_EQ(l.marked(), day + 1);
    }
    // The sums show which rewards were paid over the week: 600 coins from four amounts, 210
    // diamonds from four, and one booster. A step paid twice or left out changes a total.
    EXPECT_EQ(l.menu().coins, 100 + 250 + 150 + 100);
    EXPECT_EQ(l.menu().diamonds, 30 + 10 + 20 + 150);
    EXPECT_EQ(l.menu().energyBooster, 1);
    EXPECT_EQ(Prefs::GetInt("Coins"), 600) << "saved";
    EXPECT_EQ(Prefs::GetInt("Diamonds"), 210);
    EXPECT_EQ(Prefs::GetInt("EnergyBooster"), 1);
    // The step wraps to 0 after the seventh claim. The default of -1 tells a saved 0 from an
    // absent key.
    EXPECT_EQ(Prefs::GetInt("ConsecutiveDays", -1), 0);
    // The stored step is 0 both at the end of a full week and at the start of a new one; the date
    // decides. On the day of the seventh claim all seven marks stay, and the day after none is
    // left.
    l.Visit(Day(6));
    EXPECT_EQ(l.marked(), 7) << "the same day: the whole week claimed";
    l.Visit(Day(7));
    EXPECT_EQ(l.offered(), 0);
    EXPECT_EQ(l.marked(), 0) << "a new week";
}

TEST(DailyRewardSystemTest, TheNextVisitDependsOnTheDaysSinceTheClaim) {
    struct Case {
        const char* name;
        int days;     // after the claim on day 0 (at step 2)
        int offered;  // -1: "claimed" shown, the panel stays closed
        int marked;   // steps marked claimed
    };
    // The claim on day 0 is for step 2, so three steps are marked afterwards. A day later step 3
    // is offered with those three marks kept; after two or seven days the ladder is back at step 0
    // without marks. A clock three days back is treated like the same day and offers nothing.
    const Case cases[] = {
        {"the same day", 0, -1, 3}, {"the next day", 1, 3, 3},     {"a day missed", 2, 0, 0},
        {"a week later", 7, 0, 0},  {"clock set back", -3, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ladder l;
        // The saved step is the one due next, counted from 0. Together with a claim dated the day
        // before, it makes step 2 the offer on day 0.
        Prefs::SetInt("ConsecutiveDays", 2);
        Prefs::SetString("LastClaimDate", DeviceClock::RegionalText(Day(-1)));
        l.Visit(Day(0));
        ASSERT_EQ(l.offered(), 2);
        l.ClaimOffered();
        // The extra hour keeps the visits from falling at whole multiples of 24 hours: the next
        // day comes 25 hours after the claim and still counts as consecutive.
        l.Visit(Day(c.days) + 3600);  // an hour later in the day
        EXPECT_EQ(l.offered(), c.offered);
        EXPECT_EQ(l.marked(), c.marked);
        EXPECT_EQ(l.panelOpen(), c.offered >= 0);
        EXPECT_EQ(l.claimedShown(), c.offered < 0);
    }
}

TEST(DailyRewardSystemTest, SavedStateItCannotUseStartsAFreshLadderWithAWarning) {
    struct Case {
        const char* name;
        std::function<void()> save;
        const char* warning;
    };
    const Case cases[] = {
        {"a date in another form", [] { Prefs::SetString("LastClaimDate", "2024-03-09T12:00:00"); },
         "cannot be read"},
        {"garbage", [] { Prefs::SetString("LastClaimDate", "yesterday-ish"); }, "cannot be read"},
        {"a step of 1000",
         [] {
             // The date is a good one from the day before, so the ladder would go on if the step
             // were usable. That leaves the step as the one reason for the warning.
             Prefs::SetString("LastClaimDate", DeviceClock::RegionalText(Day(-1)));
             Prefs::SetInt("ConsecutiveDays", 1000);
         },
         "no step of the daily ladder"},
        {"a negative step",
         [] {
             Prefs::SetString("LastClaimDate", DeviceClock::RegionalText(Day(-1)));
             Prefs::SetInt("ConsecutiveDays", -4);
         },
         "no step of the daily ladder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ladder l;
        c.save();
        LogCapture log;
        l.Visit(Day(0));
        EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning));
        EXPECT_TRUE(l.panelOpen());
        EXPECT_EQ(l.offered(), 0);
        // Claiming must also repair the saved state: the first step pays its 100 coins, the step
        // due next becomes 1, and a date that can be parsed replaces the bad one.
        l.ClaimOffered();
        EXPECT_EQ(l.menu().coins, 100);
        EXPECT_EQ(Prefs::GetInt("ConsecutiveDays"), 1);
        EXPECT_TRUE(DeviceClock::ParseRegional(Prefs::GetString("LastClaimDate"))) << "a readable date again";
    }
}

TEST(DailyRewardSystemTest, ANumberOutsideTheLadderGivesNothingButCountsAsTodaysClaim) {
    Ladder l;
    l.Visit(Day(0));
    l.ClaimOffered();
    EXPECT_EQ(l.menu().coins, 100);
    l.Visit(Day(1));
    LogCapture log;
    GameObject* d = test::FindNamed("Daily");
    // Calls the method directly, since no button stands for a ninth reward. The coins stay at 100,
    // yet the saved step moves from 1 to 2 and the day is used up, as the next visit shows.
    d->GetComponent<DailyRewardSystem>()->ClaimReward(9);
    EXPECT_TRUE(log.Contains("Reward 9 claimed!"));
    EXPECT_EQ(l.menu().coins, 100);
    EXPECT_EQ(Prefs::GetInt("ConsecutiveDays"), 2);
    l.Visit(Day(1));
    EXPECT_TRUE(l.claimedShown());
}

TEST(DailyRewardSystemTest, TheMenuOpensTheLadderThreeSecondsInAndAClaimGoesHome) {
    MenuSession s;
    const std::string panel = "Canvas/DailyRewardPanel";
    // The two runs end at 2.8 and 3.2 seconds, on either side of the menu's check.
    s.gw().Run(2.8f);
    EXPECT_FALSE(MenuSession::Shown(panel));
    s.gw().Run(0.4f);
    ASSERT_TRUE(MenuSession::Shown(panel));
    EXPECT_TRUE(MenuSession::Shown(panel + "/Day1/Claim"));
    EXPECT_FALSE(MenuSession::Shown(panel + "/Day2/Claim"));
    MenuSession::Press(panel + "/Day1/Claim");
    EXPECT_FALSE(MenuSession::Shown(panel));
    EXPECT_TRUE(MenuSession::Shown("Canvas/MainPanel"));
    EXPECT_EQ(MenuSession::TextOf("Canvas/UpperPanel/Coins/Count"), "100");
    // Opened again the same day, it offers nothing more.
    MenuSession::Press("Canvas/MainPanel/Daily");
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(MenuSession::Shown(panel + "/Day" + std::to_string(i) + "/Claim"));
}
