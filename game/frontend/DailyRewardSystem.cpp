/*
 * Compares the day of the last claim with today to choose between the claimed notice and the
 * reward panel; a claim then credits the main menu and saves the date and the next step. Start
 * schedules CheckRewardStatus, which settles consecutiveDays before ShowRewardPanel uses it to
 * pick the one button to show, and ClaimReward advances it. consecutiveDays counts from 0 while
 * reward numbers count from 1, so step 4 shows the fifth button.
 */
#include "frontend/DailyRewardSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/services/DeviceClock.h"
#include "engine/storage/Prefs.h"
#include "frontend/MainMenue.h"
#include "frontend/SavedCount.h"
#include "session/SceneSwitches.h"

using namespace engine;

SL_REFLECT(DailyRewardSystem) {
    t.Field("rewardPanel", &DailyRewardSystem::rewardPanel)
        .Field("rewardButtons", &DailyRewardSystem::rewardButtons)
        .Field("claimedTxtPic", &DailyRewardSystem::claimedTxtPic)
        .Field("claimedMarks", &DailyRewardSystem::claimedMarks);
    t.Method("CheckRewardStatus", &DailyRewardSystem::CheckRewardStatus)
        .Method("ShowRewardPanel", &DailyRewardSystem::ShowRewardPanel)
        .Method("ClaimReward", &DailyRewardSystem::ClaimReward);
}

namespace {

struct Reward {
    int coins = 0, diamonds = 0, boosters = 0;
};

// By reward number 1-7.
constexpr Reward kRewards[DailyRewardSystem::kSteps] = {
    {100, 0, 0}, {250, 0, 0}, {0, 30, 0}, {150, 10, 0}, {100, 20, 0}, {0, 0, 1}, {0, 150, 0},
};

}  // namespace

void DailyRewardSystem::Start() {
    Invoke(
        "CheckRewardStatus", [this] { CheckRewardStatus(); }, kCheckDelay);
}

int DailyRewardSystem::SavedStep() {
    const int step = ReadSavedCount("ConsecutiveDays").value_or(0);
    // A negative step must not get through: -1 % 7 is -1 in C++, which would pass the size test in
    // ClaimReward and index rewardButtons before its start.
    if (step >= 0 && step < kSteps) return step;
    Log::Warning("Saved ConsecutiveDays {} is no step of the daily ladder: it starts again at step 1", step);
    return 0;
}

void DailyRewardSystem::CheckRewardStatus() {
    if (Prefs::HasKey("LastClaimDate")) {
        const std::string saved = Prefs::GetString("LastClaimDate");
        const std::optional<std::time_t> last = DeviceClock::ParseRegional(saved);
        if (!last) {
            Log::Warning("LastClaimDate \"{}\" cannot be read as a date: the daily ladder starts again",
                         saved);
            consecutiveDays = 0;
        } else {
            lastClaimDate = *last;
            consecutiveDays = SavedStep();
            // Counts calendar days, not 24-hour spans: a claim at 23:50 followed by a check at
            // 00:10 gives a gap of 1, which keeps the step. A gap of 2 means a day was missed and
            // resets it to 0.
            const int64_t gap =
                DeviceClock::LocalDay(DeviceClock::Now()) - DeviceClock::LocalDay(lastClaimDate);
            if (gap <= 0) {
                SetActive(claimedTxtPic, true);
                // Claimed today: step 0 means today's was the seventh.
                ShowClaimedMarks(consecutiveDays == 0 ? kSteps : consecutiveDays);
                return;
            }
            if (gap > 1) consecutiveDays = 0;
        }
    }
    ShowRewardPanel();
}

void DailyRewardSystem::ShowRewardPanel() {
    SetActive(rewardPanel, true);
    // With consecutiveDays at 3, the fourth button shows and the first three marks are on.
    for (int i = 0; i < static_cast<int>(rewardButtons.size()); ++i)
        SetActive(rewardButtons[i], i == consecutiveDays % kSteps);
    ShowClaimedMarks(consecutiveDays % kSteps);
    SetActive(claimedTxtPic, false);
}

void DailyRewardSystem::ShowClaimedMarks(int claimed) {
    for (int i = 0; i < static_cast<int>(claimedMarks.size()); ++i) SetActive(claimedMarks[i], i < claimed);
}

// rewardIndex, from 1 to 7, picks what is paid, while consecutiveDays picks the button to hide and
// the step to save. The two are not compared, so each button has to pass its own number.
void DailyRewardSystem::ClaimReward(int rewardIndex) {
    SetActive(claimedTxtPic, true);
    GiveReward(rewardIndex);
    if (MainMenue::instance) MainMenue::instance->BackToMainMenue();
    lastClaimDate = DeviceClock::Now();
    Prefs::SetString("LastClaimDate", DeviceClock::RegionalText(lastClaimDate));
    Prefs::Save();
    const int current = consecutiveDays % kSteps;
    if (current < static_cast<int>(rewardButtons.size())) SetActive(rewardButtons[current], false);
    ShowClaimedMarks(current + 1);
    // Claiming the seventh step (6) turns on all seven marks and wraps the saved step to 0, which
    // CheckRewardStatus reads later that day as seven claimed.
    consecutiveDays = (consecutiveDays + 1) % kSteps;
    Prefs::SetInt("ConsecutiveDays", consecutiveDays);
    Prefs::Save();
}

void DailyRewardSystem::GiveReward(int rewardIndex) {
    Log::Info("Reward {} claimed!", rewardIndex);
    if (rewardIndex < 1 || rewardIndex > kSteps) return;
    MainMenue* menu = MainMenue::instance;
    if (!menu) {
        Log::Warning("Reward {} not given: the main menu is not there", rewardIndex);
        return;
    }
    // Reward 5 is entry 4: 100 coins and 20 diamonds. A zero amount is skipped, so its balance is
    // neither redrawn nor saved.
    const Reward& r = kRewards[rewardIndex - 1];
    if (r.coins) {
        menu->coins = SaturatingAdd(menu->coins, r.coins);
        menu->UpDateCoinText();
    }
    if (r.diamonds) {
        menu->diamonds = SaturatingAdd(menu->diamonds, r.diamonds);
        menu->UpDateDiamondText();
    }
    if (r.boosters) {
        menu->energyBooster = SaturatingAdd(menu->energyBooster, r.boosters);
        menu->UpDateEnergyBoosterText();
    }
}

void DailyRewardSystem::DumpState(Json& out) const {
    out["consecutiveDays"] = consecutiveDays;
}

void DailyRewardSystem::Validate(DataChecker& check) const {
    if (rewardButtons.size() != kSteps)
        check.Warning("DailyRewardSystem should have one button for each of the 7 steps");
    if (!claimedMarks.empty() && claimedMarks.size() != kSteps)
        check.Warning("DailyRewardSystem's \"claimedMarks\" should have one mark for each of the 7 steps");
}
