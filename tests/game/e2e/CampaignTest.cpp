// Every level of the campaign played headless, one test case per level (so that ctest -j
// spreads them): the autoplay pilot must win it on at least one of a few seeds, and a ship
// left alone must lose it on at least one, so that no level is a walk-over. Every run must
// end, won or lost, well within the time a level may take: a level that waits for ever
// (enemies resting where no shot reaches them) fails here, naming the wave it stood in.
// A mode's runs stop at the first that shows what is asked (a win, a loss), so that a
// level takes two runs when it can; STARLANCE_LEVEL_SEEDS="1,2,3,4" picks the seeds, and
// STARLANCE_LEVEL_REPORT=FILE plays every seed and appends one JSON line per run
// (scripts/level-report writes docs/levels.md from them); STARLANCE_LEVEL_MODE=autoplay
// or none plays only that mode.

#include "LevelRuns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Levels last 2 to 4 minutes; a run that has not ended after twice that is stuck.
constexpr double kLimitSeconds = 480;

std::string Describe(const test::LevelRun& r) {
    return "seed " + std::to_string(r.seed) + ": " + r.result + " after " + std::to_string(r.seconds) +
           " s in wave " + std::to_string(r.wave) + " of " + std::to_string(r.waves);
}

class CampaignTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(CampaignTest, ThePilotWinsItAndAShipLeftAloneLosesIt) {
    const int level = GetParam();
    const std::vector<uint32_t> seeds = test::CampaignSeeds();
    ASSERT_FALSE(seeds.empty());
    for (const bool autoplay : {true, false}) {
        if (!test::CampaignModeWanted(autoplay)) continue;
        SCOPED_TRACE(autoplay ? "autoplay" : "no input");
        std::string runs;
        int won = 0, lost = 0;
        const char* report = std::getenv("STARLANCE_LEVEL_REPORT");
        const bool everySeed = report && *report;
        for (const uint32_t seed : seeds) {
            if (!everySeed && (autoplay ? won : lost) > 0) break;
            const test::LevelRun r = test::PlayLevel(level, seed, autoplay, kLimitSeconds);
            runs += "\n  " + Describe(r);
            EXPECT_NE(r.result, "stuck") << "level " << level << " did not end: " << Describe(r);
            won += r.result == "won";
            lost += r.result == "lost";
        }
        if (autoplay)
            EXPECT_GE(won, 1) << "the pilot won level " << level << " on no seed:" << runs;
        else
            EXPECT_GE(lost, 1) << "level " << level << " is won with no input at all:" << runs;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignTest,
                         ::testing::Range(1, static_cast<int>(test::CampaignLevels().size()) + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
