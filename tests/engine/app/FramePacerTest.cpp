// The frame pacer: which rate a window holds, and due times that do not drift.

#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FramePacerTest, HoldsTheTargetOrTheRefreshRateOnlyWhereTheDisplayDoesNot) {
    const struct {
        int target;
        bool asked, given;
        int refresh;
        int held;
    } cases[] = {
        {-1, true, true, 60, 0},    // vertical sync does it
        {-1, true, false, 75, 75},  // asked for but not given: the display's rate
        {-1, true, false, 0, 60},   // and an unknown display counts as 60 Hz
        {30, false, true, 60, 30},  // a target without vertical sync
        {30, true, false, 60, 30},  // a target where vertical sync is not given
        {30, true, true, 60, 0},    // vertical sync wins over a target, as it waits anyway
        {-1, false, false, 60, 0},  // neither: as fast as it goes
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramePacer::RateToHold(c.target, c.asked, c.given, c.refresh), c.held)
            << "target " << c.target << " asked " << c.asked << " given " << c.given;
}

TEST(FramePacerTest, DueTimesStepByExactlyOnePeriodAndALateFrameStartsAgain) {
    FramePacer pacer;
    pacer.Wait(0);
    EXPECT_EQ(pacer.due(), FramePacer::Clock::time_point{}) << "no rate: nothing is counted";
    pacer.Wait(200);
    const auto first = pacer.due();
    pacer.Wait(200);
    pacer.Wait(200);
    EXPECT_EQ(pacer.due() - first, std::chrono::milliseconds(10));
    EXPECT_GE(FramePacer::Clock::now(), first + std::chrono::milliseconds(5)) << "it waited for the frames";

    const auto before = pacer.due();
    pacer.Wait(100);  // a new rate counts from now
    EXPECT_GE(pacer.due(), before);
}
