// Trigger contacts: when they begin and end for every collider shape, what both sides are
// told, and what disabling, destroying and layers do to them.

#include "PhysicsTestSupport.h"

#include "engine/core/Log.h"

#include <cmath>

namespace physics_test {
namespace {

using Names = std::vector<std::string>;

// Turns a case's name field into the test name suffix. Shared by the suites whose parameter is a
// plain case struct; the shape suite has a tuple as parameter and needs ShapeCaseName instead.
// googletest requires the names within one suite to be unique.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
    return p.param.name;
}

// ---- every shape, moved across a 1 x 1 target at the origin ----------------------

struct ShapeCase {
    // Becomes part of the test name through ShapeCaseName, so it has to be unique among the shapes
    // and free of spaces.
    const char* name;
    // Receives an object that has no collider yet and may also change its transform, as the scaled
    // and turned shapes do. It leaves isTrigger alone, because the test sets that afterwards from
    // the TriggerSide.
    std::function<void(GameObject&)> add;  // adds the collider under test
    float left, right;                     // the shape's x extent from the object's position
};

// Each entry's extents are worked out by hand from the settings in its lambda, after scale,
// rotation, offset and edge radius. Change a size here and the two numbers below it must change
// too, or the enter and exit positions are expected in the wrong place.
const ShapeCase kShapes[] = {
    {"Box",
     [](GameObject& go) {
         go.AddComponent<BoxCollider2D>()->size = {1, 0.6f};
     },
     -0.5f, 0.5f},
    {"BoxWithOffset",
     [](GameObject& go) {
         // A box 0.5 wide centred on 0.25 spans 0 to 0.5. The lopsided extents make enter and exit
         // asymmetric about the target, so an offset that is dropped or mirrored shows up.
         auto* b = go.AddComponent<BoxCollider2D>();
         b->size = {0.5f, 0.5f};
         b->offset = {0.25f, 0};
     },
     0.f, 0.5f},
    {"RoundedBox",
     [](GameObject& go) {
         // The edge radius widens the box on both sides: 0.6 / 2 + 0.2 = 0.5.
         auto* b = go.AddComponent<BoxCollider2D>();
         b->size = {0.6f, 0.6f};
         b->edgeRadius = 0.2f;
     },
     -0.5f, 0.5f},
    {"Circle", [](GameObject& go) { go.AddComponent<CircleCollider2D>()->radius = 0.5f; }, -0.5f, 0.5f},
    {"ScaledCircle",
     [](GameObject& go) {
         // The radius is scaled with the object: 0.25 * 2 = 0.5, the same reach as the plain
         // circle.
         go.AddComponent<CircleCollider2D>()->radius = 0.25f;
         go.transform()->SetLocalScale({2, 2, 1});
     },
     -0.5f, 0.5f},
    {"ConcavePolygon",
     [](GameObject& go) {
         // An L shape with its notch at the upper right. The reach to x = 0.5 comes from the foot
         // alone, between y = -0.5 and -0.1, so the enter depends on that part being tested
         // against the target.
         go.AddComponent<PolygonCollider2D>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.1f},
                                                         {0, -0.1f},     {0, 0.5f},     {-0.5f, 0.5f}};
     },
     -0.5f, 0.5f},
    {"HorizontalCapsule",
     [](GameObject& go) {
         // The size includes the round caps, so the half length is 1.5 / 2 = 0.75 and not 0.75
         // plus a cap radius.
         auto* c = go.AddComponent<CapsuleCollider2D>();
         c->size = {1.5f, 0.5f};
         c->direction = CapsuleDirection2D::Horizontal;
     },
     -0.75f, 0.75f},
    {"TurnedVerticalCapsule",
     [](GameObject& go) {
         // The direction is left at its default. The quarter turn lays the 1.5 long axis along x,
         // which gives the same reach of 0.75 as the horizontal capsule.
         go.AddComponent<CapsuleCollider2D>()->size = {0.5f, 1.5f};
         go.transform()->SetEulerAngles({0, 0, 90});
     },
     -0.75f, 0.75f},
    {"Tilemap",
     [](GameObject& go) {
         // Two columns of 0.5 starting at x = -0.5 end at x = 0.5. The second column is filled in
         // the first row only, so the right extent rests on that one cell.
         auto* t = go.AddComponent<TilemapCollider2D>();
         t->cellSize = {0.5f, 0.5f};
         t->origin = {-0.5f, 0.5f};
         t->rows = {"##", "#."};
     },
     -0.5f, 0.5f},
};

// Says which of the two colliders has isTrigger set. ShapeCaseName uses the values as array
// indices, so a new or reordered value needs the same change there.
enum class TriggerSide { Mover, Target, Both };

// One trigger is enough for a contact and both objects hear of it, whichever side carries the
// flag. That is why every shape runs with every TriggerSide against the same expectations.
class TriggerShapeTest : public PhysicsTest,
                         public ::testing::WithParamInterface<std::tuple<ShapeCase, TriggerSide>> {};

// Positions never land within 0.02 of a boundary, so no case hangs on touching exactly.
constexpr float kStart = -3.03f, kStep = 0.1f;
// The last position is -3.03 + 60 * 0.1 = 2.97. The widest shapes enter beyond -1.25 and leave
// beyond 1.25, so the walk starts and ends clear of the target.
constexpr int kSteps = 61;
// Multiplies instead of adding up steps, so rounding does not build up, and the test and its
// expected values get the same float for the same k.
float PositionAt(int k) {
    return kStart + kStep * static_cast<float>(k);
}
// Gives the first sampled position strictly past a boundary. For the boundary -1 the samples are
// -1.03 and then -0.93, so it returns -0.93.
float FirstPositionBeyond(float boundary) {
    for (int k = 0; k < kSteps; ++k)
        if (PositionAt(k) > boundary) return PositionAt(k);
    // NAN makes EXPECT_NEAR fail, so a boundary outside the walk cannot pass unnoticed.
    return NAN;
}

// Moves a collider without a rigidbody through the target by setting its transform. The shape
// overlaps while its position lies between -0.5 - right and 0.5 - left. For the plain box that is
// -1 to 1, so the enter is expected at -0.93 and the exit at 1.07.
TEST_P(TriggerShapeTest, EnterAndExitComeAfterTheStepInWhichTheShapesStartAndStopOverlapping) {
    const auto& [shape, side] = GetParam();
    BoxCollider2D* target = Box("Target", {0, 0}, {1, 1}, side != TriggerSide::Mover);
    auto* targetLog = target->gameObject()->AddComponent<TriggerLog>();
    GameObject* mover = Make("Mover", {PositionAt(0), 0});
    shape.add(*mover);
    // Set after the shape is added, through the base class, so one line serves all collider types.
    mover->GetComponent<Collider2D>()->isTrigger = side != TriggerSide::Target;
    auto* moverLog = mover->AddComponent<TriggerLog>();

    for (int k = 0; k < kSteps; ++k) {
        // The move comes before the step, so an event reported by step k belongs to PositionAt(k).
        // With the order swapped, the expected positions would be one sample off.
        mover->transform()->SetPosition({PositionAt(k), 0, 0});
        tw.Step();
    }

    // An ASSERT, because the next checks index events 0 and 1 and would read past the end if one
    // were absent.
    ASSERT_EQ(moverLog->Names(), (Names{"+Target", "-Target"}));
    EXPECT_NEAR(moverLog->events[0].x, FirstPositionBeyond(-0.5f - shape.right), 1e-4f)
        << "enter too early or late";
    EXPECT_NEAR(moverLog->events[1].x, FirstPositionBeyond(0.5f - shape.left), 1e-4f)
        << "exit too early or late";
    EXPECT_EQ(targetLog->Names(), (Names{"+Mover", "-Mover"}));
    for (const auto* log : {moverLog, targetLog})
        for (const auto& e : log->events)
            EXPECT_FALSE(e.duringStep) << "callbacks wait until the step is over";
}

// Joins shape and side, for example "Box_MoverTrigger". The order of the array must match the
// TriggerSide enumerators.
std::string ShapeCaseName(const ::testing::TestParamInfo<std::tuple<ShapeCase, TriggerSide>>& p) {
    static const char* sides[] = {"MoverTrigger", "TargetTrigger", "BothTriggers"};
    return std::string(std::get<0>(p.param).name) + "_" + sides[static_cast<int>(std::get<1>(p.param))];
}

// Nine shapes times three trigger sides give 27 tests.
INSTANTIATE_TEST_SUITE_P(Shapes, TriggerShapeTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(TriggerSide::Mover, TriggerSide::Target,
                                                              TriggerSide::Both)),
                         ShapeCaseName);

// ---- a body moved by the simulation ------------------------------------------------

TEST_F(PhysicsTest, RigidbodyTriggerSeesItsWrittenBackPositionInTheCallback) {
    Box("Target", {0, 0});
    CircleCollider2D* ball = Circle("Ball", {-2, 0}, 0.25f);
    auto* rb = ball->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetVelocity({5, 0});
    // Both start as NAN, which compares unequal to everything, so the checks below fail if the
    // callback does not run.
    float seenX = NAN, bodyX = NAN;
    auto* log = ball->gameObject()->AddComponent<TriggerLog>();
    log->onEnter = [&](Collider2D&) {
        seenX = ball->transform()->position().x;
        bodyX = rb->position().x;
    };

    // At 5 units per second and 0.02 s a step the ball moves 0.1 a step: 30 steps take it from -2
    // to 1, past the end of the overlap at 0.5 + 0.25 = 0.75.
    tw.Step(30);

    ASSERT_EQ(log->Names(), (Names{"+Target", "-Target"}));
    EXPECT_FLOAT_EQ(seenX, bodyX) << "the transform is written back before callbacks run";
    // Contact starts at x = -0.5 - 0.25 = -0.75. The bound leaves room for one step of 0.1 before
    // that, and for rounding, but not for an earlier enter.
    EXPECT_GT(seenX, -0.75f - 0.1f - 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, -2 + 5 * 30 * 0.02f, 1e-3f);
}

// ---- enabling and disabling ------------------------------------------------------------

struct SwitchCase {
    const char* name;
    std::function<void(Collider2D&, bool on)> set;
    Names targetHearsWhenSwitchedOff;  // the switched side still hears the exit while its object is active
};

// The two ways differ in what the switched side hears: with only its collider disabled the target
// still gets the exit, but on an inactive object its log stays at the enter. The mover hears the
// exit both ways.
const SwitchCase kSwitches[] = {
    {"ColliderEnabled", [](Collider2D& c, bool on) { c.SetEnabled(on); }, {"+Mover", "-Mover"}},
    {"ObjectActive", [](Collider2D& c, bool on) { c.gameObject()->SetActive(on); }, {"+Mover"}},
};

class TriggerSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Nothing moves in this test: the circle at 0.3 overlaps the target throughout, so each event
// stems from a switch alone.
TEST_P(TriggerSwitchTest, NoContactWhileOffEnterWhenSwitchedOnExitWhenSwitchedOff) {
    const SwitchCase& sw = GetParam();
    BoxCollider2D* target = Box("Target", {0, 0});
    auto* targetLog = target->gameObject()->AddComponent<TriggerLog>();
    CircleCollider2D* mover = Circle("Mover", {0.3f, 0});
    auto* moverLog = mover->gameObject()->AddComponent<TriggerLog>();

    // Switched off before the first step, so no earlier contact exists that could add an exit to
    // the log.
    sw.set(*target, false);
    tw.Step(3);
    EXPECT_TRUE(moverLog->events.empty()) << "no enter while the target is off";

    sw.set(*target, true);
    tw.Step();
    EXPECT_EQ(moverLog->Names(), (Names{"+Target"})) << "switched on while overlapping";

    sw.set(*target, false);
    // Three steps rather than one, so an exit repeated in later steps would show in the log.
    tw.Step(3);
    EXPECT_EQ(moverLog->Names(), (Names{"+Target", "-Target"})) << "switching off ends the contact";
    EXPECT_EQ(targetLog->Names(), sw.targetHearsWhenSwitchedOff);

    // Starts a second contact, which adds the last "+Target". Contacts are compared from step to
    // step, so the quick off and on after it adds nothing.
    sw.set(*target, true);
    tw.Step();
    sw.set(*target, false);
    sw.set(*target, true);  // off and on again between two steps: the contact goes on
    tw.Step(2);
    EXPECT_EQ(moverLog->Names(), (Names{"+Target", "-Target", "+Target"}));
}

INSTANTIATE_TEST_SUITE_P(Switches, TriggerSwitchTest, ::testing::ValuesIn(kSwitches), CaseName<SwitchCase>);

// ---- taking a collider away inside a callback --------------------------------------

struct RemovalCase {
    const char* name;
    std::function<void(GameObject&)> remove;
    // The whole log of First after three more steps, not just the new entries. A destroyed
    // collider leaves no exit behind, while a disabled one still exists and is reported as
    // "-Bullet".
    Names firstHearsNextStep;
};

const RemovalCase kRemovals[] = {
    {"Destroy", [](GameObject& go) { Destroy(&go); }, {"+Bullet"}},
    {"DestroyImmediate", [](GameObject& go) { DestroyImmediate(&go); }, {"+Bullet"}},
    {"DisableCollider",
     [](GameObject& go) { go.GetComponent<Collider2D>()->SetEnabled(false); },
     {"+Bullet", "-Bullet"}},
};

class TriggerRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

// First spans -0.5 to 0.5, Second 0.55 to 1.55 and the bullet 0.3 to 0.6, so both contacts begin
// in the same step. First's callback then removes the bullet while the others are still waiting.
// The expectations rely on First being called before Second and before the bullet.
TEST_P(TriggerRemovalTest, ACallbackThatRemovesTheOtherSideStopsEveryFurtherCallbackAboutIt) {
    const RemovalCase& rc = GetParam();
    auto* first = Box("First", {0, 0})->gameObject()->AddComponent<TriggerLog>();
    auto* second = Box("Second", {1.05f, 0})->gameObject()->AddComponent<TriggerLog>();  // clear of First
    GameObject* bullet = Circle("Bullet", {0.45f, 0}, 0.15f)->gameObject();              // on both
    auto* bulletLog = bullet->AddComponent<TriggerLog>();
    // Counted outside the bullet's log, because two of the removals destroy the bullet and its log
    // component with it.
    int bulletCalls = 0;
    bulletLog->onEnter = [&](Collider2D&) { ++bulletCalls; };
    first->onEnter = [&](Collider2D& other) { rc.remove(*other.gameObject()); };

    tw.Step();
    EXPECT_EQ(first->Names(), (Names{"+Bullet"}));
    EXPECT_TRUE(second->events.empty()) << "no enter about a collider removed earlier in the dispatch";
    EXPECT_EQ(bulletCalls, 0) << "no callback to the removed side";

    // Extra steps catch a late enter for Second and let the exit of a disabled collider arrive,
    // which is not sent during the dispatch that disabled it.
    tw.Step(3);
    EXPECT_EQ(first->Names(), rc.firstHearsNextStep);
    EXPECT_TRUE(second->events.empty());
}

INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovalTest, ::testing::ValuesIn(kRemovals), CaseName<RemovalCase>);

TEST_F(PhysicsTest, CallbackFailureIsLoggedAndTheOtherReceiversStillHear) {
    auto* target = Box("Target", {0, 0})->gameObject();
    // Added before the second log on the same object, so that one hears the enter only if dispatch
    // goes on after the exception.
    auto* failing = target->AddComponent<TriggerLog>();
    failing->onEnter = [](Collider2D&) { throw std::runtime_error("boom"); };
    auto* after = target->AddComponent<TriggerLog>();
    Circle("Mover", {0, 0});
    // Has to exist before the step, since the error is logged during it.
    LogCapture log;

    tw.Step();

    EXPECT_TRUE(log.Contains("OnTriggerEnter2D of TriggerLog on 'Target' failed: boom", LogLevel::Error));
    EXPECT_EQ(after->Names(), (Names{"+Mover"}));
}

// ---- who may touch whom ---------------------------------------------------------------

TEST_F(PhysicsTest, CollidersOfOneObjectOrOneRigidbodyNeverTouchEachOther) {
    // Two overlapping pairs, 5 units apart so that they do not mix: two colliders on one object
    // without a body, and a body's own box with the circle of its child. Each pair has a trigger,
    // so only their belonging together keeps them silent.
    GameObject* ship = Make("Ship", {0, 0});
    ship->AddComponent<BoxCollider2D>()->isTrigger = true;
    ship->AddComponent<CircleCollider2D>();
    auto* shipLog = ship->AddComponent<TriggerLog>();
    GameObject* body = Make("Body", {5, 0});
    body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    GameObject* part = Make("Part", {5, 0});
    part->transform()->SetParent(body->transform());
    part->AddComponent<CircleCollider2D>()->isTrigger = true;
    body->AddComponent<BoxCollider2D>();
    auto* bodyLog = body->AddComponent<TriggerLog>();

    tw.Step(2);

    EXPECT_TRUE(shipLog->events.empty());
    EXPECT_TRUE(bodyLog->events.empty());
}

// The collider sits on Part while the rigidbody sits on its parent. One contact with the wall is
// reported to the collider's own object and also to the object of the body it belongs to.
TEST_F(PhysicsTest, ChildColliderOfARigidbodyReportsToBothObjects) {
    GameObject* body = Make("Body", {0, 0});
    body->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* bodyLog = body->AddComponent<TriggerLog>();
    GameObject* part = Make("Part", {0, 0});
    part->transform()->SetParent(body->transform());
    part->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* partLog = part->AddComponent<TriggerLog>();
    Box("Wall", {0.5f, 0}, {1, 1}, false);

    tw.Step();

    EXPECT_EQ(partLog->Names(), (Names{"+Wall"}));
    EXPECT_EQ(bodyLog->Names(), (Names{"+Wall"}));
}

// Both colliders stay at the origin, so the layer matrix and the layers alone start and end the
// contact.
TEST_F(PhysicsTest, IgnoredLayersNeverTouchAndChangingALayerEndsTheContact) {
    constexpr int kEnemy = 9, kBullet = 10;
    BoxCollider2D* enemy = Box("Enemy", {0, 0});
    enemy->gameObject()->SetLayer(kEnemy);
    CircleCollider2D* bullet = Circle("Bullet", {0, 0}, 0.2f);
    bullet->gameObject()->SetLayer(kBullet);
    auto* log = bullet->gameObject()->AddComponent<TriggerLog>();

    Physics2D::IgnoreLayerCollision(kEnemy, kBullet);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kBullet, kEnemy)) << "the matrix is symmetric";
    tw.Step(2);
    EXPECT_TRUE(log->events.empty());

    // Lifting the rule is enough to start the contact at the next step; neither collider has to
    // move or be switched.
    Physics2D::IgnoreLayerCollision(kEnemy, kBullet, false);
    tw.Step(2);
    EXPECT_EQ(log->Names(), (Names{"+Enemy"}));

    // Layer 9 is made to ignore itself first, so moving the bullet onto it turns an allowed pair
    // into an ignored one and ends the running contact.
    Physics2D::IgnoreLayerCollision(kEnemy, kEnemy);
    bullet->gameObject()->SetLayer(kEnemy);
    tw.Step(2);
    EXPECT_EQ(log->Names(), (Names{"+Enemy", "-Enemy"}));
}

TEST_F(PhysicsTest, TurningASolidColliderIntoATriggerTakesEffectAtTheNextStep) {
    BoxCollider2D* target = Box("Target", {0, 0}, {1, 1}, false);
    // Spans 0 to 1 against the target's -0.5 to 0.5. They overlap from the start, so the trigger
    // flag is the only thing that changes.
    auto* log = Box("Mover", {0.5f, 0}, {1, 1}, false)->gameObject()->AddComponent<TriggerLog>();
    tw.Step(2);
    EXPECT_TRUE(log->events.empty()) << "two solid colliders without bodies never meet";

    target->isTrigger = true;
    tw.Step();
    EXPECT_EQ(log->Names(), (Names{"+Target"}));
    target->isTrigger = false;
    tw.Step();
    EXPECT_EQ(log->Names(), (Names{"+Target", "-Target"}));
}

TEST_F(PhysicsTest, ReshapingATouchingColliderReportsOnlyWhenTheContactReallyEnds) {
    BoxCollider2D* target = Box("Target", {0, 0});
    auto* log = Circle("Mover", {0.2f, 0})->gameObject()->AddComponent<TriggerLog>();
    tw.Step();
    ASSERT_EQ(log->Names(), (Names{"+Target"}));

    // The box grows around the circle, so the contact goes on. Were the old contact dropped on
    // reshaping, an extra exit and enter would appear in the log.
    target->size = {2, 2};
    tw.Step(2);
    // The 2 wide box now spans x from -4 to -2, although its object has not moved.
    target->offset = {-3, 0};  // now clear of the circle
    tw.Step();

    EXPECT_EQ(log->Names(), (Names{"+Target", "-Target"}));
}

}  // namespace
}  // namespace physics_test
