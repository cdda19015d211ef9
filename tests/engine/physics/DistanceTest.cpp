// Collider distance and its overlap flag; shapes added and changed at run time.

#include "PhysicsTestSupport.h"

#include "engine/core/Log.h"

namespace physics_test {
namespace {

struct DistanceCase {
    const char* name;
    bool circleA, circleB;  // otherwise a 1 x 1 box; circles have radius 0.5
    float gap;              // between the two outlines along x; negative overlaps
    bool overlapped;
};

// Placed far from the origin so that float rounding of world positions shows.
const DistanceCase kDistances[] = {
    {"BoxesApart", false, false, 0.05f, false},
    {"BoxesJustWithinTouching", false, false, 0.004f, true},
    {"BoxesJustBeyondTouching", false, false, 0.006f, false},
    {"BoxesTouching", false, false, 0, true},
    {"BoxesOverlapping", false, false, -0.2f, true},
    {"CirclesApart", true, true, 0.05f, false},
    {"CirclesTouching", true, true, 0, true},
    {"CirclesOverlapping", true, true, -0.2f, true},
    {"BoxThenCircleApart", false, true, 0.05f, false},
    {"BoxThenCircleOverlapping", false, true, -0.2f, true},
    {"CircleThenBoxApart", true, false, 0.05f, false},
    {"CircleThenBoxTouching", true, false, 0, true},
    {"CircleThenBoxOverlapping", true, false, -0.2f, true},
};

class ColliderDistanceTest : public PhysicsTest, public ::testing::WithParamInterface<DistanceCase> {
protected:
    // A circle of radius 0.5 and a 1 x 1 box both reach 0.5 from their centre along x, so the test
    // can place either kind by the same sum.
    Collider2D* Shape(const std::string& name, bool circle, Vector2 at) {
        if (circle) return Circle(name, at, 0.5f, false);
        return Box(name, at, {1, 1}, false);
    }
};

TEST_P(ColliderDistanceTest, DistanceAndOverlapFlag) {
    const DistanceCase& dc = GetParam();
    const Vector2 base{100.3f, 7.3f};
    Collider2D* a = Shape("A", dc.circleA, base);
    // The two half widths add up to 1, so the outlines are dc.gap apart: 0.05 puts the centres
    // 1.05 apart, and -0.2 puts them 0.8 apart with an overlap of 0.2.
    Collider2D* b = Shape("B", dc.circleB, base + Vector2(1 + dc.gap, 0));

    const ColliderDistance2D d = Physics2D::Distance(*a, *b);
    // The remaining fields are worth comparing only in a valid result, so the test stops here
    // otherwise.
    ASSERT_TRUE(d.isValid);
    EXPECT_EQ(d.isOverlapped, dc.overlapped);
    // The distance is signed: an overlap of 0.2 is reported as -0.2, and the normal still points
    // from A to B instead of turning round.
    EXPECT_NEAR(d.distance, dc.gap, 2e-4f);
    EXPECT_NEAR(d.normal.x, 1, 1e-3f) << "from A towards B";
    // The two points agree with the normal and the signed distance. For an overlap of 0.2, pointB
    // therefore lies 0.2 to the left of pointA.
    EXPECT_NEAR(d.pointB.x - d.pointA.x, d.normal.x * d.distance, 2e-4f);
    // Asking from B's side, through the member function this time, must give the same distance and
    // flag with the normal reversed.
    const ColliderDistance2D back = b->Distance(*a);
    EXPECT_EQ(back.isOverlapped, dc.overlapped);
    EXPECT_NEAR(back.distance, dc.gap, 2e-4f);
    EXPECT_NEAR(back.normal.x, -1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ColliderDistanceTest, ::testing::ValuesIn(kDistances),
                         [](const ::testing::TestParamInfo<DistanceCase>& p) {
                             // The case name becomes part of the test's name, so it has to be
                             // unique in the table and made of letters, digits and underscores
                             // only.
                             return std::string(p.param.name);
                         });

TEST_F(PhysicsTest, DistanceIsInvalidWhileEitherColliderTakesNoPart) {
    BoxCollider2D* a = Box("A", {0, 0});
    BoxCollider2D* b = Box("B", {0.5f, 0});
    // Shows that the pair overlaps to begin with, so the failures to overlap below come from
    // switching a collider off and not from where it stands.
    ASSERT_TRUE(a->Distance(*b).isOverlapped);

    b->SetEnabled(false);
    EXPECT_FALSE(a->Distance(*b).isValid);
    // The flag must be false in an invalid result as well, so that a caller who reads only
    // isOverlapped gets no hit from a disabled collider.
    EXPECT_FALSE(a->Distance(*b).isOverlapped);
    b->SetEnabled(true);
    // The second way of taking no part: the component stays enabled while its object is inactive.
    // This time it is the collider asking, not the one asked about.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->Distance(*b).isValid);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->Distance(*b).isOverlapped);
}

TEST_F(PhysicsTest, DistanceToATilemapIsToItsNearestSolidCell) {
    auto* map = Make("Map", {0, 0})->AddComponent<TilemapCollider2D>();
    map->rows = {"#..#"};  // cells x 0..1 and 3..4, y -1..0
    // The box spans x 1.5 to 2.5, which leaves 0.5 to the solid cell on either side. Moved to 2.45
    // its right edge is at 2.95, 0.05 short of the cell at 3; at 2.5 it touches, and touching
    // counts as overlapping.
    BoxCollider2D* box = Box("Box", {2, -0.5f});

    EXPECT_NEAR(map->Distance(*box).distance, 0.5f, 1e-4f);
    MoveTo(box, {2.45f, -0.5f});
    EXPECT_NEAR(map->Distance(*box).distance, 0.05f, 1e-4f);
    EXPECT_FALSE(map->Distance(*box).isOverlapped);
    MoveTo(box, {2.5f, -0.5f});
    EXPECT_TRUE(map->Distance(*box).isOverlapped);
    // One shape for each of the two solid cells; the empty cells between them add none.
    EXPECT_EQ(map->shapeCount(), 2);
}

TEST_F(PhysicsTest, BoxColliderAddedAtRunTimeHasItsSizeAtOnce) {
    GameObject* ship = Make("Ship", {3, 1});
    BoxCollider2D* other = Box("Other", {5, 1});
    auto* box = ship->AddComponent<BoxCollider2D>();
    // The size is set after the component was added, and no step runs between here and the
    // queries, so each query has to bring the shape up to date itself. Two units around x 3 give 2
    // to 4, which is 0.5 short of the other box's left edge at 4.5.
    box->size = {2, 0.5f};

    const Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min.x, 2, 1e-5f);
    EXPECT_NEAR(b.max.x, 4, 1e-5f);
    EXPECT_NEAR(b.size().y, 0.5f, 1e-5f);
    EXPECT_TRUE(box->OverlapPoint({3.9f, 1}));
    EXPECT_NEAR(box->Distance(*other).distance, 0.5f, 1e-4f);

    box->size = {4, 0.5f};
    EXPECT_TRUE(box->Distance(*other).isOverlapped) << "a new size is used by the next query";
    // At width 4 the box spans x 1 to 5. The point 4.4 is inside it but still left of the other
    // box, which starts at 4.5, so only one collider can be the answer.
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 1}), box);
}

TEST_F(PhysicsTest, ColliderFollowsParentScaleRotationAndOffset) {
    GameObject* parent = Make("Parent", {10, 0});
    parent->transform()->SetLocalScale({2, 1, 1});
    parent->transform()->SetEulerAngles({0, 0, 90});
    GameObject* child = Make("Child", {0, 0});
    // With false the child keeps its local position and is carried to its parent at x 10, instead
    // of staying where it was in the world.
    child->transform()->SetParent(parent->transform(), false);
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    // The offset goes through the parent's scale and rotation like the box itself: 1 becomes 2
    // units upwards, and the half width 0.5 becomes 1, hence y from 2 - 1 to 2 + 1.
    box->offset = {1, 0};

    // Local x is scaled by 2 and turned to point up: the box spans y 1..3, x -0.5..0.5 around x = 10.
    const Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min.y, 1, 1e-4f);
    EXPECT_NEAR(b.max.y, 3, 1e-4f);
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);

    parent->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(box->bounds().center().x, 0, 1e-4f) << "follows its parent";
}

// A way to build a shape and what must come of it: the number of shapes left and the message
// logged. A null message means that nothing at all may be logged, and the level is then not looked
// at.
struct BadShapeCase {
    const char* name;
    std::function<Collider2D*(GameObject&)> add;
    const char* message;
    LogLevel level;
    int shapes;
};

const BadShapeCase kBadShapes[] = {
    {"CrossingPolygon",
     [](GameObject& go) -> Collider2D* {
         auto* p = go.AddComponent<PolygonCollider2D>();
         // The edge from (0, 0) to (2, 2) meets the edge from (2, 0) to (0, 1) at x = y = 2/3.
         p->points = {{0, 0}, {2, 2}, {2, 0}, {0, 1}};
         return p;
     },
     "PolygonCollider2D on 'Bad' has no shape: the polygon's edges cross each other", LogLevel::Error, 0},
    {"FlatPolygon",
     [](GameObject& go) -> Collider2D* {
         auto* p = go.AddComponent<PolygonCollider2D>();
         p->points = {{0, 0}, {1, 0}, {2, 0}};
         return p;
     },
     "PolygonCollider2D on 'Bad' has no shape: the points enclose no area", LogLevel::Error, 0},
    {"SliverBox",
     [](GameObject& go) -> Collider2D* {
         auto* b = go.AddComponent<BoxCollider2D>();
         // The thin box is the only part of its shape, so leaving it out leaves none. That is
         // still a warning and not an error as for the polygons.
         b->size = {0.001f, 1};
         return b;
     },
     "BoxCollider2D on 'Bad': 1 part(s) of its shape are too small or flat and are left out",
     LogLevel::Warning, 0},
    {"LargeConvexPolygonIsSplit",
     [](GameObject& go) -> Collider2D* {
         auto* p = go.AddComponent<PolygonCollider2D>();
         // The loop only appends, so points that the new component may start with have to go
         // first.
         p->points.clear();
         // Twelve corners 30 degrees apart on the unit circle make a valid convex outline, which
         // is built as two shapes without a word in the log.
         for (int i = 0; i < 12; ++i)
             p->points.push_back({std::cos(i * 0.5235988f), std::sin(i * 0.5235988f)});
         return p;
     },
     nullptr, LogLevel::Info, 2},
};

class BadShapeTest : public PhysicsTest, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapeTest, ShapeIsRefusedWithAMessageNamingTheObjectOrSplit) {
    const BadShapeCase& bc = GetParam();
    // Capturing starts before the collider is added, so a message is caught whether it is logged
    // on adding, on asking for the shape count or during a step.
    LogCapture log;
    Collider2D* c = bc.add(*Make("Bad", {0, 0}));
    EXPECT_EQ(c->shapeCount(), bc.shapes);
    tw.Step(3);
    if (bc.message) {
        EXPECT_TRUE(log.Contains(bc.message, bc.level)) << bc.message;
        EXPECT_EQ(log.Count(bc.message), 1) << "told once, not every step";
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
}

// A shape that grows in from nothing (scaled from 0 frame by frame) is rebuilt every frame:
// its object at scale 0 says nothing, and a sliver that keeps changing is told once.
TEST_F(PhysicsTest, ShapesRebuiltWhileScaledFromNothingWarnOnceAtMost) {
    LogCapture log;
    GameObject* grower = Make("Grower", {0, 0});
    grower->transform()->SetLocalScale({0, 0, 1});
    auto* box = grower->AddComponent<BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    EXPECT_EQ(box->shapeCount(), 0);
    // The box has sides of 0.5, so these scales make it 0.001, 0.002, 0.25 and 0.5 wide. It begins
    // as a sliver and ends as a proper shape, with a step after each change so that the new scale
    // is taken up.
    for (float s : {0.002f, 0.004f, 0.5f, 1.f}) {
        grower->transform()->SetLocalScale({s, s, 1});
        tw.Step();
    }
    EXPECT_EQ(box->shapeCount(), 1);
    EXPECT_EQ(log.Count("too small or flat"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BadShapeTest, ::testing::ValuesIn(kBadShapes),
                         [](const ::testing::TestParamInfo<BadShapeCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace physics_test
