// Rigid bodies: velocity, gravity, body types, solid contacts and placing by hand.

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // The fixture has no gravity, so a ball moves only by the velocity a test gives it until that
    // test sets gravity.
    Rigidbody2D* Ball(Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = Make("Ball", at);
        go->AddComponent<CircleCollider2D>()->radius = 0.5f;
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        return rb;
    }
    static Vector2 PositionOf(const Component* c) {
        const Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
};

TEST_F(RigidbodyTest, VelocityMovesTheObject) {
    Rigidbody2D* rb = Ball({1, 1});
    rb->SetVelocity({2, -1});
    // No step has run yet, so the component itself must hand back the value it was given.
    EXPECT_EQ(rb->velocity(), Vector2(2, -1)) << "kept until the body exists";

    tw.Step(50);  // one second

    EXPECT_NEAR(PositionOf(rb).x, 3, 1e-3f);
    EXPECT_NEAR(PositionOf(rb).y, 0, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
}

struct BodyTypeCase {
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 expectedAfterOneSecond;  // from (0, 0) with velocity (1, 0) and gravity -10
};

// With dt = 0.02 and n = 50, gravity of 10 gives 10 * 0.0004 * 1275 = 5.1, and not the 5 of the
// exact formula. Half the gravity scale gives 2.55.
const BodyTypeCase kBodyTypes[] = {
    // Box2D integrates velocity first: after n steps of dt the fall is g dt^2 n (n + 1) / 2.
    {"DynamicFalls", RigidbodyType2D::Dynamic, 1, {1, -10 * 0.0004f * 50 * 51 / 2}},
    {"DynamicWithoutGravity", RigidbodyType2D::Dynamic, 0, {1, 0}},
    {"DynamicHalfGravity", RigidbodyType2D::Dynamic, 0.5f, {1, -5 * 0.0004f * 50 * 51 / 2}},
    {"KinematicKeepsItsVelocity", RigidbodyType2D::Kinematic, 1, {1, 0}},
    {"StaticStays", RigidbodyType2D::Static, 1, {0, 0}},
};

class BodyTypeTest : public RigidbodyTest, public ::testing::WithParamInterface<BodyTypeCase> {};

TEST_P(BodyTypeTest, GravityAndVelocityByBodyType) {
    const BodyTypeCase& bc = GetParam();
    Physics2D::SetGravity({0, -10});
    Rigidbody2D* rb = Ball({0, 0}, bc.type);
    rb->gravityScale = bc.gravityScale;
    // The static body gets this velocity as well and must still not move.
    rb->SetVelocity({1, 0});

    tw.Step(50);

    EXPECT_NEAR(PositionOf(rb).x, bc.expectedAfterOneSecond.x, 1e-3f);
    EXPECT_NEAR(PositionOf(rb).y, bc.expectedAfterOneSecond.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Types, BodyTypeTest, ::testing::ValuesIn(kBodyTypes),
                         [](const ::testing::TestParamInfo<BodyTypeCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(RigidbodyTest, DynamicBodyComesToRestOnAColliderWithoutABody) {
    Physics2D::SetGravity({0, -9.81f});
    // Solid, with its top at y = 0, so a ball of radius 0.5 comes to rest with its centre at 0.5.
    Box("Floor", {0, -0.5f}, {10, 1}, false);
    Rigidbody2D* rb = Ball({0, 3});

    // Three seconds. The fall of 2.5 units takes about 0.7 of them and the rest lets the ball
    // settle.
    tw.Step(150);

    EXPECT_NEAR(PositionOf(rb).y, 0.5f, 0.02f) << "the floor holds, and is not pushed away";
    EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
    EXPECT_NEAR(rb->GetComponent<Collider2D>()->bounds().min.y, 0, 0.02f);
}

TEST_F(RigidbodyTest, PlacingTheTransformByHandMovesTheBodyAndKeepsItsVelocity) {
    Rigidbody2D* rb = Ball({0, 0});
    rb->SetVelocity({1, 0});
    tw.Step(5);
    MoveTo(rb, {-10, 4});
    tw.Step();

    // The step first takes over the placed position and then moves on from it: -10 plus 1 * 0.02
    // is -9.98. The first check reads the body and the next one the transform, so both must agree
    // on the move.
    EXPECT_NEAR(rb->position().x, -10 + 0.02f, 1e-4f);
    EXPECT_NEAR(PositionOf(rb).y, 4, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheObjectUnlessRotationIsFrozen) {
    Rigidbody2D* spinning = Ball({0, 0});
    spinning->SetAngularVelocity(90);
    Rigidbody2D* frozen = Ball({5, 0});
    frozen->freezeRotation = true;
    frozen->SetAngularVelocity(90);

    tw.Step(50);

    // Each step damps the turn rate by 1 / (1 + dt * angularDrag), then turns by it.
    float expected = 0, rate = 90;
    // The drag is read from the component, so the expected angle follows its default value.
    // Damping comes before the turn in each round, and swapping the two would count one undamped
    // step too many. The sum stays at or below 90 degrees, well away from where an angle wraps.
    for (int i = 0; i < 50; ++i) {
        rate /= 1 + 0.02f * spinning->angularDrag;
        expected += rate * 0.02f;
    }
    EXPECT_NEAR(spinning->transform()->eulerAngles().z, expected, 0.05f);
    EXPECT_NEAR(frozen->transform()->eulerAngles().z, 0, 1e-3f);
}

TEST_F(RigidbodyTest, DisabledRigidbodyStandsStillAndCarriesNoContacts) {
    Rigidbody2D* rb = Ball({0, 0});
    rb->SetVelocity({1, 0});
    rb->GetComponent<Collider2D>()->isTrigger = true;
    auto* log = rb->gameObject()->AddComponent<TriggerLog>();
    // The box covers x from -0.1 to 0.9 and overlaps the ball from the start. Only the disabled
    // body keeps the enter from being told.
    Box("Target", {0.4f, 0});

    rb->SetEnabled(false);
    tw.Step(10);
    // Compared exactly, because a body that is switched off must not write to the transform at
    // all.
    EXPECT_EQ(PositionOf(rb).x, 0);
    EXPECT_TRUE(log->events.empty());

    rb->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(log->Count(true), 1);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f) << "velocity survives";
}

TEST_F(RigidbodyTest, RigidbodyAddedAndRemovedAtRunTimeTakesAndReleasesItsColliders) {
    GameObject* go = Make("Crate", {0, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    Physics2D::SetGravity({0, -10});
    tw.Step(5);
    EXPECT_EQ(PositionOf(box).y, 0) << "no body: stays";

    // The collider was already there and had been stepped without a body, so it has to change over
    // to the new one.
    auto* rb = go->AddComponent<Rigidbody2D>();
    tw.Step(5);
    EXPECT_LT(PositionOf(box).y, 0) << "falls with its new body";
    EXPECT_LT(box->bounds().center().y, 0) << "the collider rides on the body";

    // Takes effect at once, so the height read next is where the object must stay. The pointer rb
    // must not be used after this.
    DestroyImmediate(rb);
    const float y = PositionOf(box).y;
    tw.Step(5);
    EXPECT_EQ(PositionOf(box).y, y);
    EXPECT_NEAR(box->bounds().center().y, y, 1e-5f) << "the collider stays where the object is";
}

}  // namespace
}  // namespace physics_test
