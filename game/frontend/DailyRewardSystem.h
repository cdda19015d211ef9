#pragma once
// The seven-step daily reward ladder of the main menu: one claim per calendar day;
// claiming on consecutive days walks up the ladder, a missed day starts it again, and
// after step seven it starts again at one. The state is in two saved keys:
// "LastClaimDate" (the claim's moment in the device's regional short date and long time)
// and "ConsecutiveDays" (the step to offer next, 0-6). A clock set back before the last
// claim counts as already claimed. A stored date that cannot be read back (the device's
// regional format changed, say) starts a fresh ladder, with a warning.

#include "engine/core/GameObject.h"

#include <ctime>
#include <vector>

class DailyRewardSystem : public engine::Behaviour {
    SL_COMPONENT(DailyRewardSystem, engine::Behaviour)
public:
    static constexpr int kSteps = 7;
    static constexpr float kCheckDelay = 3.f;

    engine::Ref<engine::GameObject> rewardPanel;
    std::vector<engine::Ref<engine::GameObject>> rewardButtons;
    engine::Ref<engine::GameObject> claimedTxtPic;
    // One per step, optional: the mark shown on the steps of this run of days already
    // claimed, so that the ladder tells them apart from those still to come.
    std::vector<engine::Ref<engine::GameObject>> claimedMarks;

    void Start() override;

    void CheckRewardStatus();
    void ShowRewardPanel();
    void ClaimReward(int rewardIndex);
    void GiveReward(int rewardIndex);

    int consecutiveDaysValue() const { return consecutiveDays; }
    void DumpState(engine::Json& out) const override;
    void Validate(engine::DataChecker& check) const override;

private:
    // "ConsecutiveDays" as saved, or 0 with a warning when it is no step of the ladder.
    static int SavedStep();
    // Shows the marks of the first `claimed` steps and hides the others.
    void ShowClaimedMarks(int claimed);

    std::time_t lastClaimDate = 0;
    int consecutiveDays = 0;
};
