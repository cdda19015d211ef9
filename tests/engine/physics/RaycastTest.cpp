// Ray casts: nearest hit first, masks, triggers, rays that start inside a collider (the
// ship's beam) and where the hit lands on each shape.

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsTest {};

// Only the trigger option is set. Options left alone follow the project settings.
QueryOptions WithTriggers(bool hit = true) {
    QueryOptions o;
    o.queriesHitTriggers = hit;
    return o;
}
QueryOptions NoTriggers() {
    return WithTriggers(false);
}
QueryOptions NotFromInside() {
    QueryOptions o;
    o.queriesStartInColliders = false;
    return o;
}
// The options hold a view and not a copy, so the caller's array must outlive the query.
QueryOptions Ignoring(std::span<const Collider2D* const> colliders) {
    QueryOptions o;
    o.ignore = colliders;
    return o;
}

TEST_F(RaycastTest, NearestHitComesFirstWhateverTheOrderTheCollidersWereMadeIn) {
    Box("Far", {6, 0});
    Box("Near", {2, 0});
    Box("Middle", {4, 0});

    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Near");
    // The near box is 1 wide and centred on x = 2, so its left face is at 1.5. Over a ray of
    // length 10 that is a fraction of 0.15.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);

    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "Near");
    EXPECT_EQ(all[1].collider->name(), "Middle");
    EXPECT_EQ(all[2].collider->name(), "Far");
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);
}

TEST_F(RaycastTest, LayerMaskLengthTriggersAndIgnoredCollidersNarrowTheRay) {
    constexpr int kShield = 8;
    BoxCollider2D* shield = Box("Shield", {2, 0});
    shield->gameObject()->SetLayer(kShield);
    BoxCollider2D* sensor = Box("Sensor", {4, 0}, {1, 1}, true);
    Box("Wall", {6, 0}, {1, 1}, false);
    // A named array, because Ignoring only refers to it and the rays below read it.
    const Collider2D* ignored[] = {shield};

    struct Case {
        const char* what;
        RaycastHit2D hit;
        const char* expected;  // nullptr: no hit
    };
    // The rays are cast while this array is being filled, so they all run under the fixture's
    // settings and before the switch to ignoring triggers further down. The shield's face is at
    // 1.5, just out of reach of the ray of length 1.4.
    const Case cases[] = {
        {"everything", Physics2D::Raycast({0, 0}, {1, 0}), "Shield"},
        {"without the shield's layer", Physics2D::Raycast({0, 0}, {1, 0}, 100, ~(1u << kShield)), "Sensor"},
        {"too short", Physics2D::Raycast({0, 0}, {1, 0}, 1.4f), nullptr},
        {"no triggers", Physics2D::Raycast({0, 0}, {1, 0}, 100, ~(1u << kShield), NoTriggers()), "Wall"},
        {"ignoring the shield", Physics2D::Raycast({0, 0}, {1, 0}, 100, kAllLayers, Ignoring(ignored)),
         "Sensor"},
        {"unnormalised direction", Physics2D::Raycast({0, 0}, {0.25f, 0}, 100), "Shield"},
        {"no direction", Physics2D::Raycast({0, 0}, {0, 0}, 100), nullptr},
    };
    for (const Case& c : cases) {
        // A miss has no collider to name, so these cases stop before the name is read.
        if (!c.expected) {
            EXPECT_FALSE(c.hit) << c.what;
            continue;
        }
        ASSERT_TRUE(c.hit) << c.what;
        EXPECT_EQ(c.hit.collider->name(), c.expected) << c.what;
    }
    // The rays below start at x = 3, past the shield's far face at 2.5 and before the sensor's at
    // 3.5. Whether triggers count is then all that decides between sensor and wall.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}).collider->name(), "Wall") << "the project setting applies";
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}, 100, kAllLayers, WithTriggers()).collider, sensor)
        << "an option overrides the project setting";
}

// The beam starts at the middle gun, inside the ship's own collider.
TEST_F(RaycastTest, BeamStartingInsideTheShipReachesTheEnemyOnlyPastTheShipsLayer) {
    constexpr int kPlayer = 8;
    BoxCollider2D* ship = Box("Ship", {0, 0}, {1, 1.5f});
    ship->gameObject()->SetLayer(kPlayer);
    Box("Enemy", {0, 5});
    // The ship reaches from y = -0.75 to 0.75, so the gun at 0.4 is inside it. The enemy's lower
    // face is at 4.5, which leaves 4.1 for the beam.
    const Vector2 gun{0, 0.4f};
    const uint32_t beamMask = ~(1u << kPlayer);

    const RaycastHit2D blocked = Physics2D::Raycast(gun, {0, 1}, 10);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked.collider, ship) << "a ray starting inside a collider hits it at once";
    EXPECT_EQ(blocked.distance, 0.f);

    const RaycastHit2D beam = Physics2D::Raycast(gun, {0, 1}, 10, beamMask);
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam.collider->name(), "Enemy");
    EXPECT_NEAR(beam.point.y, 4.5f, 1e-4f);
    EXPECT_NEAR(beam.distance, 4.1f, 1e-4f);

    const auto all = Physics2D::RaycastAll(gun, {0, 1}, 10, beamMask);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider->name(), "Enemy");

    // The ship's layer is still in the mask here. Skipping colliders that hold the start point is
    // enough to get past it.
    const RaycastHit2D fromInsideSkipped = Physics2D::Raycast(gun, {0, 1}, 10, kAllLayers, NotFromInside());
    ASSERT_TRUE(fromInsideSkipped);
    EXPECT_EQ(fromInsideSkipped.collider->name(), "Enemy");
}

TEST_F(RaycastTest, RaySeesWhereTransformsAreNowWithoutWaitingForAStep) {
    BoxCollider2D* box = Box("Box", {3, 0});
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    // No step runs in this test, so the query itself has to pick up the new transform.
    MoveTo(box, {3, 5});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10)) << "moved out of the ray";
    // Switched off before it is moved back, so the miss below can only come from the collider
    // being disabled.
    box->SetEnabled(false);
    MoveTo(box, {3, 0});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10)) << "disabled";
    box->SetEnabled(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

struct HitCase {
    const char* name;
    std::function<void(GameObject&)> add;
    Vector2 origin, direction;
    float distance;
    Vector2 normal;
};

// Each shape sits at the origin and the distances follow from its outline. For the circle of
// radius 1, a ray at y = 0.6 meets it at x = -0.8, so from -5 it travels 4.2, and the normal is
// the hit point itself.
const HitCase kHits[] = {
    {"Circle",
     [](GameObject& go) { go.AddComponent<CircleCollider2D>()->radius = 1; },
     {-5, 0.6f},
     {1, 0},
     4.2f,
     {-0.8f, 0.6f}},
    {"CapsuleEnd",
     [](GameObject& go) {
         // A capsule of 1 by 2 ends in half circles of radius 0.5 around y = 0.5 and y = -0.5. At
         // x = 0.4 the lower one reaches 0.3 below its centre, to y = -0.8, so the ray from -5
         // travels 4.2.
         go.AddComponent<CapsuleCollider2D>()->size = {1, 2};
     },
     {0.4f, -5},
     {0, 1},
     4.2f,
     {0.8f, -0.6f}},
    {"TurnedBox",
     [](GameObject& go) {
         go.AddComponent<BoxCollider2D>()->size = {1, 1};
         // Turned by 45 degrees, the unit box points a corner at the ray, half a diagonal or about
         // 0.707 from the centre. The expected normal is that of the upper left face.
         go.transform()->SetEulerAngles({0, 0, 45});
     },
     {-5, 0},
     {1, 0},
     5 - std::sqrt(0.5f),
     {-std::sqrt(0.5f), std::sqrt(0.5f)}},
    {"RoundedBoxCorner",
     [](GameObject& go) {
         auto* b = go.AddComponent<BoxCollider2D>();
         b->size = {1, 1};
         // The edge radius grows the box outwards and rounds its corners around (-0.5, 0.5). The
         // ray at y = 0.9 passes 0.4 above that point, so it meets the arc 0.3 to its left, at x =
         // -0.8.
         b->edgeRadius = 0.5f;
     },
     {-5, 0.9f},
     {1, 0},
     5 - 0.5f - 0.3f,
     {-0.6f, 0.8f}},
    {"TilemapLowerRow",
     [](GameObject& go) {
         auto* t = go.AddComponent<TilemapCollider2D>();
         t->origin = {0, 1};
         // Rows run downwards from the origin at y = 1, so the ray at y = -0.5 meets the second
         // row at x = 0. In the first row it would have gone on to the third column.
         t->rows = {"  #", "###"};
     },
     {-5, -0.5f},
     {1, 0},
     5,
     {-1, 0}},
};

class RayHitShapeTest : public PhysicsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RayHitShapeTest, RayStopsOnTheShapesOutline) {
    const HitCase& hc = GetParam();
    hc.add(*Make("Shape", {0, 0}));
    const RaycastHit2D hit = Physics2D::Raycast(hc.origin, hc.direction, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, hc.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, hc.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, hc.normal.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayHitShapeTest, ::testing::ValuesIn(kHits),
                         [](const ::testing::TestParamInfo<HitCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(RaycastTest, OverlapQueriesFindCollidersInCreationOrder) {
    // Along y = 0, A covers x from -0.5 to 0.5, B from 0.1 to 1.1 and C from 4.5 to 5.5. The point
    // at 0.3 is therefore in both A and B.
    Box("A", {0, 0});
    Circle("B", {0.6f, 0}, 0.5f);
    Box("C", {5, 0});
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (const Collider2D* c : found) out.push_back(c->name());
        return out;
    };

    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.3f, 0})), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0})->name(), "A");
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
    // The circle covers x from 0.9 to 5.1, which touches B and C but stays clear of A.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 2.1f)), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({2.6f, 0}, {4, 0.2f}, 0)), (std::vector<std::string>{"B", "C"}));
    // The angle is in degrees. Upright, the box covers x only from 2.5 to 2.7, between B and C.
    EXPECT_EQ(names(Physics2D::OverlapBoxAll({2.6f, 0}, {4, 0.2f}, 90)), std::vector<std::string>{})
        << "turned upright the box reaches neither";
    // The helpers made all three as triggers, so leaving triggers out leaves nothing to find.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3, ~0u, NoTriggers()), nullptr);
}

}  // namespace
}  // namespace physics_test
