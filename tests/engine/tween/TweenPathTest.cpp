// The path curve on its own: it goes through its nodes, is walked at constant speed and
// keeps to the plane of its mode.

#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

// A zigzag with one short and one long leg, so uneven segments show up in the speed.
const Vector3 kStart{0, 0, 0};
// The start is not in this list, so waypoint i is node i + 1 of a built path. The four legs
// measure about 2.24, 2.24, 6.78 and 4.24.
const std::vector<Vector3> kZigzag{{1, 2, 0}, {2, 0, 0}, {8, 3, 1}, {9, -1, 2}};

// Every path here begins at kStart, and the points are only what follows it. An empty list
// therefore still gives a path with one node.
TweenPath Build(PathType type, PathMode mode = PathMode::Full3D, int resolution = 10,
                const std::vector<Vector3>& points = kZigzag) {
    TweenPath p;
    p.Build(kStart, points, type, mode, resolution);
    return p;
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

}  // namespace

TEST(TweenPathTest, PassesThroughEveryNodeAtItsFraction) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        const TweenPath p = Build(type);
        // Four waypoints and the start make five nodes. This is an ASSERT because the loop below
        // asks for fractions by node index.
        ASSERT_EQ(p.nodeCount(), kZigzag.size() + 1);
        EXPECT_LT(Distance(p.PointAt(0.f), kStart), 1e-5f);
        for (size_t i = 0; i < kZigzag.size(); ++i)
            EXPECT_LT(Distance(p.PointAt(p.NodeFraction(i + 1)), kZigzag[i]), 1e-4f)
                << "type " << static_cast<int>(type) << " waypoint " << i;
        // The last index is 4, one less than the node count, and the whole length lies behind it.
        EXPECT_FLOAT_EQ(p.NodeFraction(kZigzag.size()), 1.f);
    }
}

TEST(TweenPathTest, LinearPathIsStraightBetweenCornersAndMeasuredExactly) {
    // The legs are 3 and 4 long, 7 together, so a fraction of k / 7 lies k units along the path:
    // 1.5 is the middle of the first leg, 3 is the corner, and 5 is 2 units up the second leg.
    const TweenPath p = Build(PathType::Linear, PathMode::Full3D, 10, {{3, 0, 0}, {3, 4, 0}});
    EXPECT_FLOAT_EQ(p.length(), 7.f);
    EXPECT_LT(Distance(p.PointAt(1.5f / 7.f), {1.5f, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(p.PointAt(3.f / 7.f), {3, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(p.PointAt(5.f / 7.f), {3, 2, 0}), 1e-5f);
}

TEST(TweenPathTest, CatmullRomCurvesAndIsLongerThanItsCorners) {
    const TweenPath linear = Build(PathType::Linear);
    const TweenPath curve = Build(PathType::CatmullRom);
    // Both paths share their nodes and straight legs are the shortest way between them, so a curve
    // that bends at all must be longer.
    EXPECT_GT(curve.length(), linear.length());
    // Halfway along the first leg the curve has left the straight line.
    const float mid = curve.NodeFraction(1) / 2;
    const Vector3 onCurve = curve.PointAt(mid);
    const Vector3 dir = glm::normalize(kZigzag[0] - kStart);
    // Taking away the part along the leg leaves the sideways offset. This works without
    // subtracting the leg's origin only because kStart is zero.
    const Vector3 offLine = onCurve - dir * glm::dot(onCurve, dir);
    EXPECT_GT(glm::length(offLine), 0.05f);
}

TEST(TweenPathTest, CatmullRomSegmentsUseTheirNeighboursWithTheEndsDoubled) {
    const TweenPath p = Build(PathType::CatmullRom);
    // Control points: the start and the last waypoint stand in for the missing neighbours.
    std::vector<Vector3> c{kStart, kStart};
    c.insert(c.end(), kZigzag.begin(), kZigzag.end());
    c.push_back(kZigzag.back());
    // Seven control points give four windows of four, s = 0 to 3, one for each leg. Window s
    // covers the leg from c[s + 1] to c[s + 2].
    for (size_t s = 0; s + 3 < c.size(); ++s) {
        // A uniform Catmull-Rom segment's point halfway through its parameter.
        const Vector3 mid = (-c[s] + 9.f * c[s + 1] + 9.f * c[s + 2] - c[s + 3]) / 16.f;
        float nearest = 1e9f;
        // PointAt goes by distance, so the fraction where the parameter is one half is not known
        // and the path is searched for it. Over a length of roughly 16 the samples lie under 0.001
        // apart, close enough for the limit below.
        for (int i = 0; i <= 20000; ++i)
            nearest = std::min(nearest, Distance(p.PointAt(float(i) / 20000), mid));
        EXPECT_LT(nearest, 1e-3f) << "segment " << s;
    }
}

// Giving each segment an equal share of the fraction would fail here: the 6.78 leg would be walked
// about three times as fast as the 2.24 ones.
TEST(TweenPathTest, EqualFractionsCoverEqualDistances) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        const TweenPath p = Build(type);
        constexpr int kSteps = 400;
        const float expected = p.length() / kSteps;
        float shortest = 1e9f, longest = 0.f;
        for (int i = 0; i < kSteps; ++i) {
            const float a = float(i) / kSteps, b = float(i + 1) / kSteps;
            // A straight cut across a corner is shorter than the path around it.
            bool aroundCorner = false;
            // Only the inner nodes can be corners, so the first and the last are left out.
            for (size_t n = 1; n + 1 < p.nodeCount(); ++n)
                aroundCorner |= a < p.NodeFraction(n) && p.NodeFraction(n) < b;
            // Only the linear path turns sharply at its nodes. The curve's steps are short enough
            // to compare there too.
            if (type == PathType::Linear && aroundCorner) continue;
            const float d = Distance(p.PointAt(a), p.PointAt(b));
            shortest = std::min(shortest, d);
            longest = std::max(longest, d);
        }
        EXPECT_GT(shortest, expected * 0.97f) << "type " << static_cast<int>(type);
        EXPECT_LT(longest, expected * 1.03f) << "type " << static_cast<int>(type);
    }
}

TEST(TweenPathTest, TwoDimensionalModesKeepTheStartsOutOfPlaneCoordinate) {
    const std::vector<Vector3> points{{1, 2, 3}, {4, 5, 6}};
    struct Case {
        PathMode mode;
        Vector3 last;
    };
    // kStart supplies the kept coordinate, which is 0: the side view drops the 6 in z and the top
    // view drops the 5 in y.
    const Case cases[] = {
        {PathMode::Full3D, {4, 5, 6}},
        {PathMode::Sidescroller2D, {4, 5, 0}},
        {PathMode::TopDown2D, {4, 0, 6}},
    };
    for (const Case& c : cases) {
        const TweenPath p = Build(PathType::CatmullRom, c.mode, 10, points);
        EXPECT_LT(Distance(p.PointAt(1.f), c.last), 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST(TweenPathTest, DegeneratePathsStayPut) {
    // With no waypoints the length is 0. A division by it that gave NaN would also fail the
    // distance check, since comparisons with NaN are false.
    const TweenPath none = Build(PathType::CatmullRom, PathMode::Full3D, 10, {});
    EXPECT_EQ(none.length(), 0.f);
    EXPECT_LT(Distance(none.PointAt(0.5f), kStart), 1e-6f);
    // The first and last legs have no length, so the whole distance of 2 lies in the middle leg
    // and half of it is near x = 1.
    const TweenPath repeated =
        Build(PathType::CatmullRom, PathMode::Full3D, 10, {kStart, {2, 0, 0}, {2, 0, 0}});
    EXPECT_LT(Distance(repeated.PointAt(1.f), {2, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(repeated.PointAt(0.5f), {1, 0, 0}), 0.2f);
}
