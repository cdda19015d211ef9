// The geometry behind collider shapes: tile grids merged into boxes and polygons split
// into convex pieces.

#include "engine/physics/PolygonMath.h"
#include "engine/physics/TileRects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;

// Rows are counted from 0 in the order they are listed, and columns from 0 at the left.
struct TileCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<TileRect> rects;  // column, row, width, height
};

// Both '.' and a space are empty cells. In EqualRunsStack the first two rows have the same run and
// become one rectangle 3 wide and 2 high, while the third row has different runs and starts two
// new ones.
const TileCase kTiles[] = {
    {"Empty", {"", "  ..  "}, {}},
    {"OneRun", {" ### "}, {{1, 0, 3, 1}}},
    {"EqualRunsStack", {"###", "###", "#.#"}, {{0, 0, 3, 2}, {0, 2, 1, 1}, {2, 2, 1, 1}}},
    {"SplitRunsDoNotMergeIntoAWiderOne", {"#.#", "###"}, {{0, 0, 1, 1}, {2, 0, 1, 1}, {0, 1, 3, 1}}},
    {"AnyCharacterIsSolid", {"ab", "xy", "z"}, {{0, 0, 2, 2}, {0, 2, 1, 1}}},
    {"GapRowEndsAStack", {"##", "", "##"}, {{0, 0, 2, 1}, {0, 2, 2, 1}}},
};

class TileMergeTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileMergeTest, SolidCellsBecomeFewRectangles) {
    auto rects = MergeSolidCells(GetParam().rows);
    auto expected = GetParam().rects;
    auto order = [](const TileRect& a, const TileRect& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    };
    // The merge may give its rectangles in any order, so both lists are sorted before they are
    // compared. Rectangles that share no cell cannot start at the same row and column, which makes
    // this order unambiguous.
    std::sort(rects.begin(), rects.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(rects, expected);
}

INSTANTIATE_TEST_SUITE_P(Grids, TileMergeTest, ::testing::ValuesIn(kTiles),
                         [](const ::testing::TestParamInfo<TileCase>& p) {
                             return std::string(p.param.name);
                         });

// Points lie on the unit circle, counterclockwise from (1, 0). The loop stops before n, so the
// first point is not repeated at the end.
std::vector<Vector2> RegularPolygon(int n) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({std::cos(a), std::sin(a)});
    }
    return pts;
}

struct SplitCase {
    const char* name;
    std::vector<Vector2> points;
};

// The outlines cover both winding directions. The last one repeats its first point at the start
// and the end and has (1, 0) in the middle of a straight edge, yet still describes a square of
// area 4.
const SplitCase kSplits[] = {
    {"Triangle", {{0, 0}, {1, 0}, {0, 1}}},
    {"TwelveSidedConvex", RegularPolygon(12)},
    {"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
    {"ClockwiseConcaveArrow", {{0, 0}, {1, 2}, {2, 0}, {1, 0.5f}}},
    {"WithDuplicateAndCollinearPoints", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}},
};

class ConvexSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ConvexSplitTest, PiecesAreConvexSmallEnoughAndCoverTheArea) {
    const auto& pts = GetParam().points;
    std::vector<std::vector<Vector2>> pieces;
    std::string error;
    // The 8 is the most corners a piece may have, so the polygon with twelve sides has to be cut
    // although it is already convex.
    ASSERT_TRUE(SplitIntoConvex(pts, 8, pieces, error)) << error;
    float area = 0;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(IsSolidConvex(piece, 1e-3f));
        // The sign of the area depends on the winding, so sizes are summed. A gap between pieces
        // would lower the sum and an overlap would raise it.
        area += std::fabs(SignedArea(piece));
    }
    EXPECT_NEAR(area, std::fabs(SignedArea(pts)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Polygons, ConvexSplitTest, ::testing::ValuesIn(kSplits),
                         [](const ::testing::TestParamInfo<SplitCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(ConvexSplit, PolygonsWithoutAProperOutlineAreRefusedWithAReason) {
    struct Case {
        std::vector<Vector2> points;
        const char* reason;
    };
    // The second outline has three points but only two distinct ones. In the last, the edge from
    // (0, 0) to (2, 2) crosses the one from (2, 0) to (0, 1) at x = 2/3.
    const Case cases[] = {
        {{{0, 0}, {1, 1}}, "at least three distinct points"},
        {{{0, 0}, {1, 1}, {0, 0}}, "at least three distinct points"},
        {{{0, 0}, {1, 1}, {2, 2}}, "no area"},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "edges cross"},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Vector2>> pieces;
        std::string error;
        EXPECT_FALSE(SplitIntoConvex(c.points, 8, pieces, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused polygon must leave no pieces behind, so a caller cannot pick up half a shape.
        EXPECT_TRUE(pieces.empty());
    }
}

}  // namespace
