// The pilot's choice of where to steer, on fields built by hand: it leaves the path of what
// would hit it, lines up under what it can shoot, goes for a falling pick-up, and drops
// below what tails it at its own height.

#include "pilot/PilotPlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// A field of 7 × 14 units with the ship waiting at its home height in the middle.
PilotView Field() {
    PilotView v;
    v.shipFlying = true;
    v.borders.minX = -3.5f;
    v.borders.maxX = 3.5f;
    v.borders.minY = -7.f;
    v.borders.maxY = 7.f;
    v.ship.position = {0, -7.f + PilotSettings{}.homeHeight};
    v.ship.half = {0.4f, 0.4f};
    return v;
}

PilotBody Body(Vector2 at, Vector2 velocity = {0, 0}, Vector2 half = {0.25f, 0.25f}) {
    PilotBody b;
    b.position = at;
    b.velocity = velocity;
    b.half = half;
    return b;
}

}  // namespace

TEST(PilotPlannerTest, LeavesThePathOfWhatWouldHitItSoon) {
    struct Case {
        std::string name;
        PilotBody hazard;
    };
    const Vector2 ship = Field().ship.position;
    // Each would hit a ship that stays where it is.
    const std::vector<Case> cases = {
        {"a bullet falling straight at it", Body(ship + Vector2(0, 3), {0, -6}, {0.08f, 0.2f})},
        {"a bullet falling at it from a little to the left",
         Body(ship + Vector2(-0.3f, 2), {0, -5}, {0.08f, 0.2f})},
        {"a rock coming down across it", Body(ship + Vector2(1.5f, 3), {-1.5f, -3}, {0.5f, 0.5f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PilotView v = Field();
        v.hazards.push_back(c.hazard);
        PilotPlanner p;
        const PilotSettings s;
        const Vector2 to = p.Choose(v, s);
        EXPECT_EQ(p.danger(), 0.f) << "it flies to (" << to.x << ", " << to.y << ")";
        // Where the hazard comes down to the chosen point's height, the ship is not in its way.
        const float down = (c.hazard.position.y - to.y) / -c.hazard.velocity.y;
        ASSERT_GT(down, 0.f);
        const float gap = std::abs(c.hazard.At(down).x - to.x);
        EXPECT_GE(gap, v.ship.half.x + c.hazard.half.x) << "it flies to (" << to.x << ", " << to.y << ")";
    }
}

TEST(PilotPlannerTest, LinesUpUnderATargetLeadingItsMotion) {
    PilotView v = Field();
    v.bulletSpeed = 10;
    v.targets.push_back(Body({2, 4}, {-1, 0}));
    PilotPlanner p;
    p.Choose(v, PilotSettings{});
    // 9.7 units up at 10 a second: the target has moved about one unit left by then.
    EXPECT_NEAR(p.goal().x, 2.f - 0.97f, 0.05f);
    EXPECT_NEAR(p.goal().y, v.ship.position.y, 1e-4f) << "it waits at its home height";
}

TEST(PilotPlannerTest, GoesUnderAFallingPickUpBeforeATarget) {
    PilotView v = Field();
    v.targets.push_back(Body({-2, 4}));
    v.pickups.push_back(Body({2.5f, 2}, {0, -2}));
    PilotPlanner p;
    p.Choose(v, PilotSettings{});
    EXPECT_NEAR(p.goal().x, 2.5f, 1e-4f);
}

TEST(PilotPlannerTest, WaitsAtHomeWithNothingToShootAndDropsBelowWhatTailsItAtItsHeight) {
    struct Case {
        std::string name;
        std::vector<PilotBody> targets;
        float goalY;
    };
    const PilotSettings s;
    const float home = -7.f + s.homeHeight;
    const std::vector<Case> cases = {
        {"nothing on the field", {}, home},
        {"a target above it", {Body({0, 3})}, home},
        {"only a mine at its own height", {Body({2, home + 0.2f})}, -7.f},
        {"only a mine below it", {Body({-1, home - 0.8f})}, -7.f},
        {"a mine off the screen", {Body({6, home})}, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PilotView v = Field();
        v.targets = c.targets;
        PilotPlanner p;
        p.Choose(v, s);
        EXPECT_NEAR(p.goal().y, c.goalY, 1e-4f);
    }
}
