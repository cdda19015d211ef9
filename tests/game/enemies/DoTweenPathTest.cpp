// Carriers: the five scripted movements, and the end of the wave when the carrier goes.

#include "game/enemies/EnemyField.h"

#include "enemies/DoTweenPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using enemytest::EnemyField;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// A carrier with `waveNumber`, placed at `at`, with the named groups (each holding one
// enemy) as children.
DoTweenPath* Carrier(int waveNumber, Vector3 at, const std::vector<std::string>& groups, float spacing = 1) {
    GameObject* go = GameObject::Create("Carrier");
    // Switched on again only at the end, so waveNumber and both group lists are filled before the
    // component runs. A test may still set pathNodes after this returns, as long as it does so
    // before the first step.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* path = go->AddComponent<DoTweenPath>();
    path->waveNumber = waveNumber;
    for (size_t i = 0; i < groups.size(); ++i) {
        GameObject* g = GameObject::Create(groups[i]);
        g->transform()->SetParent(go->transform(), false);
        // Stacks the groups upwards: with spacing 1, three groups start at local y 0, 1 and 2. The
        // movement tests rely on this when they take the group's index as its starting height.
        g->transform()->SetLocalPosition({0, static_cast<float>(i) * spacing, 0});
        GameObject::Create("Foe")->transform()->SetParent(g->transform(), false);
        // Both lists get the same objects, so one helper serves the movement along y as well as
        // the one along x.
        path->groupsY.emplace_back(g);
        path->groupsX.emplace_back(g);
    }
    go->SetActive(true);
    return path;
}

// The index works as a child index because Carrier parents the groups in list order. The local
// position leaves out the carrier's own jump to its start point.
Vector3 LocalOf(const DoTweenPath* c, int group) {
    return c->transform()->GetChild(group)->localPosition();
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

}  // namespace

TEST(DoTweenPathTest, PathMovementsStartAtTheirPointsAndFollowTheNodesForFiveSeconds) {
    struct Case {
        int waveNumber;
        Vector3 start;
    };
    const std::vector<Vector3> nodes = {{3, 10, 0}, {2, 4, 0}, {-1, 2, 0}};
    for (const Case& c : std::vector<Case>{{1, {0, 17.45f, 0}}, {2, {-12.07f, -3.25f, 0.10338618f}}}) {
        EnemyField f;
        // The carrier is put at (5, 5, 5), far from both expected starts, so the start point can
        // come only from the movement itself.
        DoTweenPath* carrier = Carrier(c.waveNumber, {5, 5, 5}, {"G"});
        carrier->pathNodes = nodes;
        Transform* t = carrier->transform();
        f.gw.Step();
        const std::string what = "movement " + std::to_string(c.waveNumber);
        // The slack of 0.3 leaves room for the stretch already travelled within this first step.
        EXPECT_LT(Distance(t->position(), c.start), 0.3f) << what << " starts at its point";
        std::vector<float> closest(nodes.size(), 1e9f);
        // 300 frames at 60 a second are the 5 s of the path.
        for (int frame = 0; frame < 300; ++frame) {
            f.gw.Step();
            // Keeps the nearest approach to each node over the whole run, so the test need not
            // know when a node is passed. The order of the nodes is not checked here.
            for (size_t i = 0; i < nodes.size(); ++i)
                closest[i] = std::min(closest[i], Distance(t->position(), nodes[i]));
            // About 2.5 s in, halfway. A path that rushed to its end would pass the final position
            // check but fail here.
            if (frame == 150) {
                EXPECT_GT(Distance(t->position(), nodes.back()), 0.5f) << what << " still on its way";
            }
        }
        for (size_t i = 0; i < nodes.size(); ++i) EXPECT_LT(closest[i], 0.1f) << what << " passes node " << i;
        EXPECT_LT(Distance(t->position(), nodes.back()), 1e-3f) << what << " ends on the last node after 5 s";
        // Two more seconds show that the path neither loops nor turns back.
        f.gw.Run(2);
        EXPECT_LT(Distance(t->position(), nodes.back()), 1e-3f) << what << " and stays there";
    }
}

TEST(DoTweenPathTest, MovementThreeMovesTheGroupsDownOneAfterAnother) {
    EnemyField f;
    DoTweenPath* carrier = Carrier(3, {0, 0, 0}, {"G1", "G2", "G3"});
    f.gw.Step();
    EXPECT_LT(Distance(carrier->transform()->position(), {0.36f, 13.24f, -0.0033139586f}), 1e-5f);
    struct Sample {
        float at;                 // seconds since the carrier started
        std::vector<char> state;  // per group: 's' still at its start, 'm' moving, 'd' done at −10
    };
    // Each group takes about 2 s and the next one waits for it: the first is done by 2.1 s, the
    // second still moves at 3.9 s and is done by 4.2 s, the third is done by 6.2 s.
    const std::vector<Sample> samples = {
        {1, {'m', 's', 's'}},    {2.1f, {'d', 'm', 's'}}, {3.9f, {'d', 'm', 's'}},
        {4.2f, {'d', 'd', 'm'}}, {6.2f, {'d', 'd', 'd'}},
    };
    // The step above has already used one frame, so the clock starts at 1/60 s. The loop then runs
    // just the difference to the next sample, for example 2.1 − 1 = 1.1 s for the second.
    float now = 1.f / 60.f;
    for (const Sample& s : samples) {
        f.gw.Run(s.at - now);
        now = s.at;
        for (int g = 0; g < 3; ++g) {
            const float y = LocalOf(carrier, g).y;
            const float start = static_cast<float>(g);
            // The start is compared exactly, because a waiting group must not have moved at all;
            // the end at −10 allows for rounding. Group 2, for instance, reads 's' only at y 1,
            // 'd' near −10 and 'm' anywhere else.
            const char state = y == start ? 's' : std::abs(y + 10) < 1e-4f ? 'd' : 'm';
            EXPECT_EQ(state, s.state[g]) << "group " << g + 1 << " at " << s.at << " s: y " << y;
            EXPECT_FLOAT_EQ(LocalOf(carrier, g).x, 0);
        }
    }
}

TEST(DoTweenPathTest, MovementFourSlidesTheGroupsAcrossOneAfterAnother) {
    EnemyField f;
    DoTweenPath* carrier = Carrier(4, {0, 0, 0}, {"G1", "G2"});
    f.gw.Step();
    EXPECT_LT(Distance(carrier->transform()->position(), {8.52f, 3.91f, 0}), 1e-5f);
    f.gw.Run(1);
    EXPECT_LT(LocalOf(carrier, 0).x, 0);
    EXPECT_GT(LocalOf(carrier, 0).x, -8.62f);
    EXPECT_FLOAT_EQ(LocalOf(carrier, 1).x, 0) << "the second waits for the first";
    // 3 s after the first step: the first group has arrived and the second is under way. The next
    // 1.2 s take the second to its end as well.
    f.gw.Run(2);
    EXPECT_NEAR(LocalOf(carrier, 0).x, -8.62f, 1e-4f);
    EXPECT_LT(LocalOf(carrier, 1).x, 0);
    f.gw.Run(1.2f);
    EXPECT_NEAR(LocalOf(carrier, 1).x, -8.62f, 1e-4f);
    // Height 1 is where Carrier stacked the second group.
    EXPECT_FLOAT_EQ(LocalOf(carrier, 1).y, 1) << "only x moves";
}

TEST(DoTweenPathTest, MovementFiveWandersAllOverItsBoxWithANewMoveEveryFourSeconds) {
    EnemyField f;
    DoTweenPath* carrier = Carrier(5, {0, 3, 0}, {"Boss"});
    Transform* t = carrier->transform();
    // 240 frames are 4 s, so the test plays 400 s of game time.
    constexpr int kMoves = 100, kFramesPerMove = 240;
    std::vector<Vector3> resting;  // where each move has ended, 3.5 s into it
    // Counting from 1 makes the remainder the number of frames played in the current move: 210 is
    // 3.5 s into it, 234 is 3.9 s.
    for (int frame = 1; frame <= kMoves * kFramesPerMove; ++frame) {
        f.gw.Step();
        const Vector3 p = t->localPosition();
        // The bounds are asserted, not expected, so one escape from the box ends the test and does
        // not repeat the failure for thousands of frames.
        ASSERT_GE(p.x, -1.85f) << "frame " << frame;
        ASSERT_LE(p.x, 1.85f) << "frame " << frame;
        ASSERT_GE(p.y, 0.f) << "frame " << frame;
        ASSERT_LE(p.y, 6.f) << "frame " << frame;
        ASSERT_FLOAT_EQ(p.z, 0) << "frame " << frame;
        if (frame % kFramesPerMove == 210) resting.push_back(p);
        if (frame % kFramesPerMove == 234) {
            // Exact equality: between 3.5 s and 3.9 s the carrier may not creep at all.
            EXPECT_EQ(p, resting.back()) << "resting until the next move, frame " << frame;
        }
    }
    ASSERT_EQ(resting.size(), static_cast<size_t>(kMoves));
    Vector3 lo = resting[0], hi = resting[0];
    for (size_t i = 1; i < resting.size(); ++i) {
        EXPECT_GT(Distance(resting[i], resting[i - 1]), 1e-3f) << "move " << i;
        // Taken per component, so lo and hi are the corners of the box around all resting points,
        // not resting points themselves.
        lo = glm::min(lo, resting[i]);
        hi = glm::max(hi, resting[i]);
    }
    // The limits lie 0.35 inside the box in x and 0.5 in y. With 100 resting points spread evenly,
    // missing one of these strips is very unlikely.
    EXPECT_LT(lo.x, -1.5f) << "the whole box";
    EXPECT_GT(hi.x, 1.5f);
    EXPECT_LT(lo.y, 0.5f);
    EXPECT_GT(hi.y, 5.5f);
}

TEST(DoTweenPathTest, MovementZeroStaysWhereTheTemplatePutIt) {
    EnemyField f;
    DoTweenPath* carrier = Carrier(0, {1, 2, 0}, {"G"});
    // Longer than the 5 s of a path, so a movement started by mistake would show.
    f.gw.Run(6);
    EXPECT_EQ(carrier->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(LocalOf(carrier, 0), Vector3(0, 0, 0));
}

TEST(DoTweenPathTest, TheCarrierGoesWithItsLastChildAndReportsTheWavesEndOnce) {
    for (bool destroyedOutright : {false, true}) {
        EnemyField f;
        DoTweenPath* carrier = Carrier(0, {0, 0, 0}, {"A", "B"});
        // References, because the raw pointers are no use once the objects are destroyed, while a
        // Ref then reads as false.
        const Ref<GameObject> ref(carrier->gameObject());
        const Ref<GameObject> a(carrier->transform()->GetChild(0)->gameObject());
        const Ref<GameObject> b(carrier->transform()->GetChild(1)->gameObject());
        f.gw.Step();
        if (destroyedOutright) {
            engine::Destroy(ref.get());
        } else {
            engine::Destroy(a.get());
            // wavesEnded lags a report by 2.5 s. Running 3 s makes sure that a report sent too
            // early, with B still there, would be counted.
            f.gw.Run(3);
            EXPECT_TRUE(ref) << "one child left";
            EXPECT_EQ(f.wavesEnded(), 0);
            engine::Destroy(b.get());
        }
        f.gw.Step(2);
        EXPECT_FALSE(ref) << (destroyedOutright ? "destroyed" : "no children left");
        // Together with the two steps this passes the 2.5 s gap, so the single report has turned
        // into a count of 1. The further 5 s would bring a second report to light.
        f.gw.Run(2.6f);
        EXPECT_EQ(f.wavesEnded(), 1);
        f.gw.Run(5);
        EXPECT_EQ(f.wavesEnded(), 1) << "once";
    }
}
