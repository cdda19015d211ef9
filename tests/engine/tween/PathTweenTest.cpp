// Path tweens on a transform: through every waypoint, at constant speed, from where the
// transform is when the tween starts.

#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenFactories.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// Runs path tweens frame by frame and compares the transform's world position with points known
// beforehand. Where the curve has no simple formula, a test builds its own TweenPath from the same
// start, waypoints and settings and uses that as the reference. Most checks switch to linear
// easing, so that elapsed time is proportional to distance covered. The fixture supplies the
// objects and the clock: Step advances one frame, Run a span of seconds.
class PathTweenTest : public test::TweenFixture {
protected:
    Vector3 Pos(GameObject* go) const { return go->transform()->position(); }
};

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

// An entry path like a boss's: down from above the screen in a wide swing.
const Vector3 kEntry{0, 17.45f, 0};
// The start is not in this list: the path begins where the transform is, here kEntry, and then
// visits these four points.
const std::vector<Vector3> kSwing{{3, 10, 0}, {-2.5f, 6, 0.5f}, {1, 2, 0}, {0, 4, 0}};

}  // namespace

TEST_F(PathTweenTest, CatmullRomPathIsAtEachWaypointWhenItsTimeComes) {
    GameObject* carrier = Make("Carrier", kEntry);
    constexpr float kDuration = 5.f;
    DoPath(carrier->transform(), kSwing, kDuration, PathType::CatmullRom, PathMode::Full3D, 10)
        .SetEase(Ease::Linear);
    TweenPath reference;
    reference.Build(kEntry, kSwing, PathType::CatmullRom, PathMode::Full3D, 10);
    // Distance covered in one frame at constant speed. Run stops on a frame, not at the exact
    // moment a waypoint is reached, so the check has to allow about this much.
    const float frameTravel = reference.length() / kDuration * kDt;
    float now = 0.f;
    for (size_t i = 0; i < kSwing.size(); ++i) {
        // Node 0 is the start position, so waypoint i is node i + 1.
        const float reached = kDuration * reference.NodeFraction(i + 1);
        Run(reached - now);
        // Keeps the time in whole frames, as the clock does, so rounding does not add up over the
        // waypoints. With 64 frames a second, 1.3 s is 83.2 frames, and now becomes 83 / 64 =
        // 1.296875.
        now = std::round(reached / kDt) * kDt;
        EXPECT_LT(Distance(Pos(carrier), kSwing[i]), frameTravel) << "waypoint " << i << " at " << reached;
    }
    Run(2.f);
    EXPECT_LT(Distance(Pos(carrier), kSwing.back()), 1e-4f) << "an ended path leaves it at the last point";
}

TEST_F(PathTweenTest, CatmullRomPathComesCloseToNothingButItsWaypointsInOrder) {
    GameObject* carrier = Make("Carrier", kEntry);
    DoPath(carrier->transform(), kSwing, 5.f, PathType::CatmullRom, PathMode::Full3D, 10);
    // The huge start value makes the first frame's distance count as the nearest so far.
    std::vector<float> nearest(kSwing.size(), 1e9f);
    std::vector<int> nearestFrame(kSwing.size(), -1);
    for (int frame = 0; frame < 5 * 64; ++frame) {
        Step();
        for (size_t i = 0; i < kSwing.size(); ++i) {
            const float d = Distance(Pos(carrier), kSwing[i]);
            if (d < nearest[i]) {
                nearest[i] = d;
                nearestFrame[i] = frame;
            }
        }
    }
    for (size_t i = 0; i < kSwing.size(); ++i) {
        EXPECT_LT(nearest[i], 0.1f) << "waypoint " << i;
        if (i > 0) {
            // The closest approaches must come in waypoint order. A path that cut across to a
            // later point first would fail here even if it passed near them all.
            EXPECT_GT(nearestFrame[i], nearestFrame[i - 1]) << "waypoint " << i;
        }
    }
}

TEST_F(PathTweenTest, LinearPathTurnsAtItsCorners) {
    GameObject* go = Make("Square");
    const std::vector<Vector3> corners{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    // Four legs of 2 units in 4 seconds make one second a leg, so after 0.5 s the object is
    // halfway along the first.
    DoPath(go->transform(), corners, 4.f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_LT(Distance(Pos(go), {1, 0, 0}), 1e-4f);
    for (const Vector3& corner : corners) {
        // The first corner is only 0.5 s away, because half its leg has been run already. The
        // others need a full second each.
        Run(0.5f + (corner == corners.front() ? 0.f : 0.5f));
        EXPECT_LT(Distance(Pos(go), corner), 1e-4f);
    }
}

TEST_F(PathTweenTest, MovesAtConstantSpeedOverUnevenSegments) {
    GameObject* go = Make("Runner");
    // Legs of about 1.4, 8 and 2.2 units with gentle turns between them.
    const std::vector<Vector3> uneven{{1, 1, 0}, {9, 2, 0}, {10, 0, 0}};
    DoPath(go->transform(), uneven, 4.f, PathType::CatmullRom).SetEase(Ease::Linear);
    std::vector<float> travel;
    Vector3 last = Pos(go);
    // These 256 frames cover just the 4 seconds of the tween. A further frame would add a travel
    // of zero and break the lower bound.
    for (int frame = 0; frame < 4 * 64; ++frame) {
        Step();
        travel.push_back(Distance(Pos(go), last));
        last = Pos(go);
    }
    float mean = 0.f;
    for (float d : travel) mean += d;
    mean /= static_cast<float>(travel.size());
    const auto [lo, hi] = std::minmax_element(travel.begin(), travel.end());
    // Giving each leg an equal share of the time would make the 8 unit leg several times faster
    // than the 1.4 unit one, far outside this 3 percent band.
    EXPECT_GT(*lo, mean * 0.97f);
    EXPECT_LT(*hi, mean * 1.03f);
}

TEST_F(PathTweenTest, DefaultEaseAppliesAlongThePath) {
    GameObject* go = Make("Eased", kEntry);
    DoPath(go->transform(), kSwing, 4.f, PathType::CatmullRom);
    TweenPath reference;
    reference.Build(kEntry, kSwing, PathType::CatmullRom, PathMode::Full3D, 10);
    Run(2.f);
    // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_LT(Distance(Pos(go), reference.PointAt(0.75f)), 1e-3f)
        << "OutQuad: three quarters of the way at half time";
}

TEST_F(PathTweenTest, StartsFromWhereTheTransformIsWhenTheTweenStarts) {
    GameObject* go = Make("Late");
    const std::vector<Vector3> points{{4, 4, 0}, {8, 0, 0}};
    DoPath(go->transform(), points, 2.f, PathType::CatmullRom).SetDelay(1.f).SetEase(Ease::Linear);
    Run(0.5f);
    // Moved while the delay is still running, so a start position taken when the tween was created
    // would be wrong by about 3 units.
    go->transform()->SetPosition({-3, 1, 0});
    Run(0.5f);
    Step();
    // The path is a little over 13 units long and takes 2 seconds, which is about 0.1 units a
    // frame. The limit of 0.2 leaves room for the first frame of movement.
    EXPECT_LT(Distance(Pos(go), {-3, 1, 0}), 0.2f);
    Run(2.f);
    EXPECT_LT(Distance(Pos(go), {8, 0, 0}), 1e-4f);
}

TEST_F(PathTweenTest, LocalPathFollowsTheParentAndRelativeWaypointsAreOffsets) {
    GameObject* parent = Make("Parent", {10, 0, 0});
    GameObject* child = Make("Child");
    child->transform()->SetParent(parent->transform(), false);
    DoLocalPath(child->transform(), {{0, 2, 0}, {1, 2, 0}}, 1.f);
    GameObject* mover = Make("Mover", {5, 5, 0});
    DoPath(mover->transform(), {{1, 0, 0}, {1, 1, 0}}, 1.f).SetRelative();
    Run(0.5f);
    // Moving the parent halfway through shows that the path is run in local space: the child ends
    // at local (1, 2, 0), which is now (21, 2, 0) in the world.
    parent->transform()->SetPosition({20, 0, 0});
    Run(0.5f);
    EXPECT_LT(Distance(child->transform()->localPosition(), {1, 2, 0}), 1e-4f);
    EXPECT_LT(Distance(Pos(child), {21, 2, 0}), 1e-4f);
    // Each relative waypoint is an offset from the start, not from the waypoint before it: (5, 5,
    // 0) + (1, 1, 0) = (6, 6, 0). Chained offsets would end at (7, 6, 0).
    EXPECT_LT(Distance(Pos(mover), {6, 6, 0}), 1e-4f);
}

TEST_F(PathTweenTest, SpeedBasedPathAndYoyoLoops) {
    GameObject* go = Make("Patrol");
    const std::vector<Vector3> line{{4, 0, 0}, {4, 4, 0}};
    TweenHandle h =
        DoPath(go->transform(), line, 2.f).SetSpeedBased().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step();
    EXPECT_FLOAT_EQ(h.Duration(false), 4.f) << "8 units at 2 units per second";
    // One frame has already gone by in the Step above, so this brings the clock to exactly 4 s,
    // the end of the first loop.
    Run(4.f - kDt);
    EXPECT_LT(Distance(Pos(go), {4, 4, 0}), 1e-4f);
    // The way back runs at the same speed: 2 seconds cover 4 units, back to the corner.
    Run(2.f);
    EXPECT_LT(Distance(Pos(go), {4, 0, 0}), 1e-4f);
    Run(2.f);
    EXPECT_LT(Distance(Pos(go), {0, 0, 0}), 1e-4f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(PathTweenTest, EmptyPathWarnsAndStaysPut) {
    GameObject* go = Make("Still", {1, 2, 3});
    // Capturing starts before the tween is made, so the warning is seen whether it comes at
    // creation or at the first frame.
    LogCapture log;
    DoPath(go->transform(), {}, 1.f);
    Run(1.f);
    EXPECT_TRUE(log.Contains("the path has no waypoints", LogLevel::Warning));
    EXPECT_EQ(Pos(go), Vector3(1, 2, 3));
}
