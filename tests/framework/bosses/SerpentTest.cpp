// The serpent by where its head and chain are over time: links trail their leaders at
// exactly their spacing once stretched and face them; a tail alone follows the head; the
// head starts just outside a roaming area taken from the camera and steers to the ship or
// to random points inside it; the chain is switched and destroyed with the head; a body
// count with no template builds nothing and says so.

#include "framework/bosses/BossWorld.h"

#include "framework/bosses/Serpent.h"
#include "framework/bosses/SerpentBody.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace W = Quarnel::Wyrmfleet;
using engine::GameObject;
using engine::Vector3;
using Start = W::Serpent::StartPosition;

namespace {

// The object is inactive while the component is added and configured, because the serpent builds
// its chain while it is being activated: tests look at _bodyParts straight after this call, with
// no frame in between. Settings made after SetActive(true) would come too late. setUp runs after
// the two defaults, so it can override them, and it may be empty.
W::Serpent* MakeSerpent(const std::function<void(W::Serpent&)>& setUp) {
    GameObject* go = GameObject::Create("Serpent");
    go->SetActive(false);
    auto* s = go->AddComponent<W::Serpent>();
    s->startPosition = Start::Fixed;
    s->bounds = {3, 3};
    if (setUp) setUp(*s);
    go->SetActive(true);
    return s;
}

// A stored template of one body part (in no scene).
GameObject* Segment() {
    return GameObject::CreateDetached("Segment");
}

Vector3 At(const engine::Ref<GameObject>& o) {
    return o->transform()->position();
}

// Measures the chain in every frame for five seconds, so a link that lags or bunches up for a
// single frame is caught too.
TEST(SerpentTest, EveryLinkTrailsItsLeaderAtItsSpacingAndFacesIt) {
    test::BossWorld bw;
    GameObject* tail = GameObject::Create("Tail");
    W::Serpent* s = MakeSerpent([&](W::Serpent& x) {
        x.bodySettings.prefab = Segment();
        x.bodySettings.count = 5;
        x.tail = tail;
        x.speed = 3;
        x.tagetPlayer = false;
    });
    // Five copies of the template plus the tail, which goes last: 5 + 1 = 6.
    ASSERT_EQ(s->_bodyParts.size(), 6u);
    EXPECT_EQ(s->_bodyParts.back(), tail);
    for (const auto& part : s->_bodyParts) EXPECT_EQ(At(part), Vector3(0, 0, 0)) << "made on the head";

    // The early phase has its own, one-sided measure. The links start on top of each other, so
    // being too close is expected while the chain unfolds and only a gap larger than the spacing
    // counts there.
    float worstStretched = 0, worstEarly = 0;
    for (int f = 1; f <= 300; ++f) {
        bw.Step();
        // Starts at the head and moves down the chain at the end of the inner loop, so link 0 is
        // measured against the head and link i against link i - 1.
        engine::Transform* leader = s->transform();
        for (size_t i = 0; i < s->_bodyParts.size(); ++i) {
            const Vector3 here = At(s->_bodyParts[i]);
            // The last part is the tail with its own spacing of 0.36; the five body parts keep
            // 0.4, which gives 5 * 0.4 + 0.36 = 2.36 in all.
            const float space = i + 1 == s->_bodyParts.size() ? 0.36f : 0.4f;
            const float gap = glm::distance(here, leader->position());
            // The whole chain is 2.36 long; at 3 units per second it is stretched after 0.8 s.
            if (f > 60)
                worstStretched = std::max(worstStretched, std::fabs(gap - space));
            else
                worstEarly = std::max(worstEarly, gap - space);
            const Vector3 to = leader->position() - here;
            const float facing = s->_bodyParts[i]->transform()->eulerAngles().z;
            // The remainder folds the difference into -180 to 180. Euler angles may come back as
            // 270 where atan2 gives -90; the raw difference of 360 folds to 0 and the two count as
            // the same direction.
            ASSERT_NEAR(std::remainder(facing - std::atan2(to.y, to.x) * engine::kRad2Deg, 360.f), 0, 0.01f)
                << "frame " << f << " link " << i;
            leader = s->_bodyParts[i]->transform();
        }
    }
    EXPECT_LT(worstStretched, 1e-3f) << "each link keeps exactly its distance";
    EXPECT_LT(worstEarly, 1e-3f) << "no link falls behind while the chain unfolds";
}

// Leaves the body settings alone, so the tail is the whole chain and hangs directly on the head.
TEST(SerpentTest, ATailAloneFollowsTheHeadAtTailSpaceAndLeavesItsParent) {
    test::BossWorld bw;
    GameObject* tail = nullptr;
    W::Serpent* s = MakeSerpent([&](W::Serpent& x) {
        // Created inside setUp because it needs the serpent's transform as its parent, and it must
        // be that child before activation for the detaching to be seen.
        tail = GameObject::Create("Tail");
        tail->transform()->SetParent(x.transform());
        x.tail = tail;
        x.speed = 2;
    });
    // A tail still parented to the head would be carried along rigidly with it instead of trailing
    // behind.
    EXPECT_EQ(tail->transform()->parent(), nullptr);
    ASSERT_NE(tail->GetComponent<W::SerpentBody>(), nullptr);
    EXPECT_EQ(tail->GetComponent<W::SerpentBody>()->head.get(), s->transform());
    // One second at speed 2 is ample to pull a link of length 0.36 tight.
    bw.Step(60);
    EXPECT_NEAR(glm::distance(tail->transform()->position(), s->transform()->position()), 0.36f, 1e-4);
}

// Drives SerpentBody by itself, with a head that stands still, so one frame shows the exact step.
// The far link is 1 away and must end 0.4 away, so it moves 1 - 0.4 = 0.6 in that frame. The near
// one is 0.3 away, inside its distance, and is not pushed back out.
TEST(SerpentTest, ALinkOneUnitAwayMovesSixTenthsTowardsItsHeadAndACloserOneStays) {
    test::BossWorld bw;
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetPosition({1, 0, 0});
    auto link = [&](Vector3 at) {
        GameObject* go = GameObject::Create("Link");
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<W::SerpentBody>();
        b->head = head->transform();
        b->distanceToHead = 0.4f;
        return go;
    };
    GameObject* far = link({0, 0, 0});
    GameObject* near = link({1, 0.3f, 0});
    bw.Step();
    EXPECT_NEAR(far->transform()->position().x, 0.6f, 1e-5);
    EXPECT_EQ(near->transform()->position(), Vector3(1, 0.3f, 0));
    // From (1, 0.3) the head at (1, 0) lies straight down, which is -90 degrees or 270 as an Euler
    // angle.
    EXPECT_NEAR(near->transform()->eulerAngles().z, 270, 1e-3) << "it still turns to face the head";
}

TEST(SerpentTest, TheHeadStartsJustOutsideTheCamerasRoamingAreaOnItsSide) {
    struct Case {
        Start start;
        float multiplier;
        // NAN can't be compared with ==, as it is unequal even to itself, so the checks below ask
        // std::isnan.
        float x, y;  // expected, NAN where random
    };
    // Half-height 5 at aspect 0.5: the area is x in [-2.5, 2.5], y in [-5, 5] (times the
    // multiplier); the head has no sprite, so it counts as 1 × 1.
    const Case cases[] = {{Start::Left, 1, -3, NAN},    {Start::Right, 1, 3, NAN},
                          {Start::Top, 1, NAN, 5.5f},   {Start::Bottom, 1, NAN, -5.5f},
                          {Start::Right, 2, 5.5f, NAN}, {Start::Fixed, 1, 0.25f, 0.5f}};
    // Each case gets its own world, so no camera or serpent of the case before is still around.
    for (const Case& c : cases) {
        test::BossWorld bw;
        engine::Screen::SetPlayAspect(0);  // the whole screen, not the 9:16 play area
        engine::Screen::SetSize(500, 1000);
        engine::Camera::main()->orthographicSize = 5;
        W::Serpent* s = MakeSerpent([&](W::Serpent& x) {
            // Zero bounds make the serpent take its area from the camera; the {3, 3} that
            // MakeSerpent sets beforehand would be kept instead.
            x.bounds = {0, 0};
            x.startPosition = c.start;
            x.autoboundsMultiplier = c.multiplier;
            // An off-centre position shows that Fixed leaves the head where it was placed, while
            // the other starts replace it.
            x.transform()->SetPosition({0.25f, 0.5f, 0});
        });
        // For Right with multiplier 2 the area reaches 2.5 * 2 = 5, and half the head's width of 1
        // puts it at 5.5, just outside.
        EXPECT_NEAR(s->bounds.x, 2.5f * c.multiplier, 1e-5);
        EXPECT_NEAR(s->bounds.y, 5 * c.multiplier, 1e-5);
        const Vector3 p = s->transform()->position();
        const std::string what = "start " + std::to_string(static_cast<int>(c.start));
        // A random coordinate can be checked only against the limits of the area.
        if (std::isnan(c.x))
            EXPECT_LE(std::fabs(p.x), s->bounds.x) << what;
        else
            EXPECT_FLOAT_EQ(p.x, c.x) << what;
        if (std::isnan(c.y))
            EXPECT_LE(std::fabs(p.y), s->bounds.y) << what;
        else
            EXPECT_FLOAT_EQ(p.y, c.y) << what;
        EXPECT_EQ(p.z, 0) << what;
    }
}

TEST(SerpentTest, TheHeadSteersToTheShipOrWithoutOneToRandomPointsOfItsArea) {
    test::BossWorld bw;
    W::Serpent* roamer = MakeSerpent([](W::Serpent& x) {
        x.speed = 6;
        x.rotationSpeed = 8;
    });
    EXPECT_EQ(roamer->_targetPosition, Vector3(0, 0, 0)) << "the first target is the world origin";
    int targets = 0;
    Vector3 last = roamer->_targetPosition;
    for (int f = 0; f < 1200; ++f) {
        bw.Step();
        const Vector3 t = roamer->_targetPosition;
        // Counts changes of target. The origin, where last begins, is therefore not counted.
        if (t == last) continue;
        ++targets;
        last = t;
        // The limit of 3 is the bounds MakeSerpent sets.
        ASSERT_LE(std::fabs(t.x), 3);
        ASSERT_LE(std::fabs(t.y), 3);
    }
    EXPECT_GE(targets, 3) << "with no ship it keeps picking random points";

    // Added only now, so that the roamer had no ship to steer to during the frames counted above.
    GameObject* ship = bw.AddShip({2, -2, 0});
    // Fixed at the origin, the hunter already stands on its first target, so a single frame is
    // enough to make it choose again.
    W::Serpent* hunter = MakeSerpent([](W::Serpent& x) { x.speed = 4; });
    bw.Step();
    EXPECT_EQ(hunter->_targetPosition, Vector3(2, -2, 0))
        << "at the origin it picks its next target: the ship";
    const float before = glm::distance(hunter->transform()->position(), ship->transform()->position());
    bw.Step(30);
    // The ship is about 2.83 away and half a second at speed 4 covers 2 units. Asking for just
    // over 1 leaves room for the turn towards it.
    EXPECT_LT(glm::distance(hunter->transform()->position(), ship->transform()->position()), before - 1);
}

TEST(SerpentTest, TheChainIsSwitchedAndDestroyedWithTheHead) {
    test::BossWorld bw;
    GameObject* tail = GameObject::Create("Tail");
    W::Serpent* s = MakeSerpent([&](W::Serpent& x) {
        x.bodySettings.prefab = Segment();
        x.bodySettings.count = 3;
        x.tail = tail;
    });
    // A copy of the references, because the serpent's own list can't be read once the serpent is
    // destroyed.
    const auto parts = s->_bodyParts;
    s->gameObject()->SetActive(false);
    for (const auto& p : parts) EXPECT_FALSE(p->activeSelf());
    s->gameObject()->SetActive(true);
    for (const auto& p : parts) EXPECT_TRUE(p->activeSelf());
    engine::Destroy(s->gameObject());
    // Destroy takes effect at the end of the frame, so the references turn null only after this
    // step.
    bw.Step();
    for (const auto& p : parts) EXPECT_FALSE(p) << "destroyed with the head";
}

TEST(SerpentTest, ABodyTemplatePlacedInTheSceneIsPutAwayAndACountWithoutOneBuildsNothing) {
    test::BossWorld bw;
    GameObject* placed = GameObject::Create("PlacedSegment");
    W::Serpent* s = MakeSerpent([&](W::Serpent& x) {
        x.bodySettings.prefab = placed;
        x.bodySettings.count = 2;
    });
    EXPECT_EQ(s->_bodyParts.size(), 2u);
    // Switched off at once, so the placed segment is not seen beside its copies in the time before
    // it is destroyed.
    EXPECT_FALSE(placed->activeSelf());
    bw.Step();
    EXPECT_EQ(s->bodySettings.prefab.get(), nullptr) << "destroyed at the end of the frame";

    // Capturing must begin before the serpent is made, since the warning comes during its
    // activation.
    engine::LogCapture log;
    W::Serpent* bare = MakeSerpent([](W::Serpent& x) { x.bodySettings.count = 3; });
    EXPECT_TRUE(bare->_bodyParts.empty());
    EXPECT_TRUE(log.Contains("Serpent 'Serpent': bodySettings has a count of 3 but no prefab",
                             engine::LogLevel::Warning));
    bw.Step(60);
    EXPECT_GT(glm::length(bare->transform()->position()), 0.5f) << "the head still flies";
}

}  // namespace
