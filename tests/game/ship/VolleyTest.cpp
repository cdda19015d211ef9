// Every fire type at every power level: which guns fire, shifted how far, at what angle.

#include "ship/Volley.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Short names keep the table readable. A row's shots read as gun, sideways shift and angle.
constexpr Gun L = Gun::Left, M = Gun::Middle, R = Gun::Right;

// Copies only the first v.count entries, so unused slots in the volley never reach the comparison.
// A volley that fires nothing gives an empty vector.
std::vector<Shot> Shots(int type, int power, float sweep = 0) {
    const Volley v = VolleyFor(type, power, sweep);
    return {v.shots.begin(), v.shots.begin() + static_cast<std::ptrdiff_t>(v.count)};
}

struct Case {
    int type;
    int power;
    std::vector<Shot> expected;
};

}  // namespace

TEST(VolleyTest, TheVolleyTableForEveryFireTypeAndPowerLevel) {
    const float a = 6;  // a sweep angle for types 3 and 8
    // Shots are compared in order, so a row fixes the firing sequence as well as the set. An empty
    // list means nothing is fired, as for types 6, 7 and 9, for power 0, and for types 0, 3 and 8
    // at power 5. Type 0 turns its left gun by -7, while types 1 and 2 turn theirs by positive
    // angles.
    const std::vector<Case> cases = {
        {0, 1, {{M, 0, 0}}},
        {0, 2, {{L, 0, 0}, {R, 0, 0}}},
        {0, 3, {{L, 0, -7}, {M, 0, 0}, {R, 0, 7}}},
        {0, 4, {{L, 0, -7}, {M, 0, -1}, {M, 0, 1}, {R, 0, 7}}},
        {0, 5, {}},
        {1, 1, {{M, 0, 0}}},
        {1, 2, {{M, 0.5f, 0}, {M, -0.5f, 0}}},
        {1, 3, {{L, 0, 5}, {M, 0, 0}, {R, 0, -5}}},
        {1, 4, {{L, 0, 5}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -5}}},
        {1, 5, {{L, 0, 5}, {L, 0, 3}, {M, 0, 0}, {R, 0, -3}, {R, 0, -5}}},
        {2, 1, {{M, 0, 0}}},
        {2, 2, {{M, 0.5f, 0}, {M, -0.5f, 0}}},
        {2, 3, {{L, 0, 7}, {M, 0, 0}, {R, 0, -7}}},
        {2, 4, {{L, 0, 7}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -7}}},
        {2, 5, {{L, 0, 7}, {L, 0, 3}, {M, 0, 0}, {R, 0, -3}, {R, 0, -7}}},
        {3, 1, {{M, 0, 0}}},
        {3, 2, {{M, 0.5f, 0}, {M, -0.5f, 0}}},
        {3, 3, {{L, 0, a}, {M, 0, 0}, {R, 0, -a}}},
        {3, 4, {{L, 0, a}, {M, 0.5f, 1}, {M, -0.5f, -1}, {R, 0, -a}}},
        {3, 5, {}},
        {8, 3, {{L, 0, a}, {M, 0, 0}, {R, 0, -a}}},
        {8, 5, {}},
        {4, 1, {{M, 0, 0}}},
        {4, 2, {{M, 0.5f, 0}, {M, -0.5f, 0}}},
        {4, 3, {{L, 0, 0}, {M, 0, 0}, {R, 0, 0}}},
        {4, 4, {{L, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}}},
        {4, 5, {{L, 0, 0}, {M, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}}},
        {5, 5, {{L, 0, 0}, {M, 0, 0}, {M, 1, 0}, {M, -1, 0}, {R, 0, 0}}},
        {6, 1, {}},
        {6, 4, {}},
        {7, 3, {}},
        {0, 0, {}},
        {4, 6, {}},
        {9, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shots(c.type, c.power, a), c.expected) << "type " << c.type << " power " << c.power;
}

TEST(VolleyTest, TheSweepRunsThirteenVolleysFromMinusTenToFourteen) {
    float angle = 0;
    std::vector<float> seen;
    // Seven steps climb from 2 to 14, then 26 more make two full cycles. A cycle runs from -10 to
    // 14 in steps of 2, which is 24 / 2 + 1 = 13 angles.
    for (int i = 0; i < 7 + 26; ++i) {
        angle = NextSweepAngle(angle);
        seen.push_back(angle);
    }
    EXPECT_EQ(std::vector<float>(seen.begin(), seen.begin() + 8),
              (std::vector<float>{2, 4, 6, 8, 10, 12, 14, -10}));
    // Index 7 is the first -10, so this compares entries 7 to 19 with 20 to 32, the whole first
    // cycle with the whole second.
    for (size_t i = 7; i + 13 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i + 13]) << "a cycle of 13 volleys";
}
