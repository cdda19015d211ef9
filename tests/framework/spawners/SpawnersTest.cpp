// Edge spawners, portals and the off-camera rules, by where copies appear, when, and how
// the level's progress counts them; with a view from x = -3 to 3 and y = -5 to 5.

#include "support/FrameworkWorld.h"

#include "framework/spawners/OffCamera.h"
#include "framework/spawners/Portal.h"
#include "framework/spawners/SimpleSpawner.h"
#include "framework/spawners/StartOffCamera.h"

#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// A 1 × 1 sprite at 100 pixels per unit.
std::shared_ptr<engine::Sprite> UnitSprite() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "unit";
    // The sprite reaches 0.5 units from its centre, which is why the limits below lie at 3.5 and
    // 5.5 for view edges at 3 and 5.
    sprite->rect = {0, 0, 100, 100};
    return sprite;
}

// The template is detached, so the tag search does not count it, while its copies take over the
// tag and are found.
GameObject* Template(const std::string& name = "Ship") {
    GameObject* t = GameObject::CreateDetached(name);
    t->SetTag("Spawned");
    t->AddComponent<engine::SpriteRenderer>()->SetSprite(UnitSprite());
    return t;
}

// The result is a separate list, so a loop over it may destroy the objects it visits.
std::vector<GameObject*> Spawned() {
    return GameObject::FindGameObjectsWithTag("Spawned");
}

class SpawnersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetPlayAspect(0);
        // The width is 600 / 1000 = 0.6 of the height, so a half height of 5 gives a half width of
        // 3.
        engine::Screen::SetSize(600, 1000);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    }
    // The fields are set before activation because the spawner enters the spawner count and the
    // level's progress at that moment, before the first step.
    S::SimpleSpawner* Spawner(int counter, float delay, S::SimpleSpawner::StartPosition where,
                              bool track = false) {
        GameObject* go = GameObject::Create("Spawner");
        go->SetActive(false);
        auto* s = go->AddComponent<S::SimpleSpawner>();
        s->prefab = {Template()};
        s->counter = counter;
        s->delay = delay;
        s->startPosition = where;
        s->trackProgress = track;
        go->SetActive(true);
        return s;
    }
    test::FrameworkWorld fw;
};

TEST_F(SpawnersTest, ACountedSpawnerWithoutDelayMakesEveryCopyInItsFirstFrame) {
    auto* s = Spawner(3, 0, S::SimpleSpawner::StartPosition::Fixed);
    EXPECT_EQ(F::SpawnerBase::spawners, 1);
    fw.Step();
    EXPECT_EQ(Spawned().size(), 3u);
    EXPECT_FALSE(s->enabled());
    EXPECT_EQ(F::SpawnerBase::spawners, 0) << "a disabled spawner leaves the count";
}

// The first copy comes at once and the others after 2 seconds, or 120 frames at 60 a second:
// frames 1, 121 and 241, give or take a few.
TEST_F(SpawnersTest, CopiesComeEveryDelayAndAnEndlessSpawnerNeverStops) {
    auto* counted = Spawner(3, 2, S::SimpleSpawner::StartPosition::Fixed);
    std::vector<int> frames;
    // The limit of 400 frames ends the loop if copies stop coming; a working spawner is done near
    // frame 241.
    for (int frame = 1; frame <= 400 && frames.size() < 3; ++frame) {
        const size_t before = Spawned().size();
        fw.Step();
        if (Spawned().size() > before) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 1);
    EXPECT_NEAR(frames[1], 121, 2) << "about 2 seconds later";
    EXPECT_NEAR(frames[2], 241, 3);
    EXPECT_FALSE(counted->enabled());

    auto* endless = Spawner(-1, 0.5f, S::SimpleSpawner::StartPosition::Fixed);
    const size_t before = Spawned().size();
    fw.game().Run(10);
    EXPECT_TRUE(endless->enabled());
    // Each interval takes the delay plus one frame, 0.5 + 1/60 or about 0.517 seconds, so 10
    // seconds give about 19.4 copies.
    EXPECT_NEAR(static_cast<int>(Spawned().size() - before), 10 / (0.5 + 1.0 / 60), 1);
}

TEST_F(SpawnersTest, CopiesAreplacedJustOutsideEachEdge) {
    struct Case {
        S::SimpleSpawner::StartPosition where;
        float minX, maxX, minY, maxY;
    };
    using P = S::SimpleSpawner::StartPosition;
    // The fixed coordinate is the view edge plus half a sprite, 5 + 0.5 = 5.5 or 3 + 0.5 = 3.5.
    // The free one may pass the view by a whole sprite, 3 + 1 = 4 or 5 + 1 = 6.
    const std::vector<Case> cases = {
        {P::Top, -4, 4, 5.5f, 5.5f},
        {P::Bottom, -4, 4, -5.5f, -5.5f},
        {P::Left, -3.5f, -3.5f, -6, 6},
        {P::Right, 3.5f, 3.5f, -6, 6},
    };
    for (const Case& c : cases) {
        // With no delay all 40 copies arrive in the next step, enough random places for the spread
        // check below to be dependable.
        Spawner(40, 0, c.where);
        fw.Step();
        float lowX = 99, highX = -99;
        for (GameObject* go : Spawned()) {
            const Vector3 p = go->transform()->position();
            EXPECT_GE(p.x, c.minX - 1e-4f);
            EXPECT_LE(p.x, c.maxX + 1e-4f);
            EXPECT_GE(p.y, c.minY - 1e-4f);
            EXPECT_LE(p.y, c.maxY + 1e-4f);
            EXPECT_EQ(p.z, 0);
            lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
            // Removing the copies here leaves only the next edge's own copies for the next round.
            engine::DestroyImmediate(go);
        }
        // Only the top and bottom rows have a range in x, so the spread is checked for those two
        // alone.
        if (c.maxX > c.minX) EXPECT_GT(highX - lowX, 5) << "spread along the edge";
    }
}

// Progress is 5 on activation, before any copy exists. Spawning turns a planned copy into a live
// one without changing the sum, and each copy that goes takes off one, from 4 down to 0. The scale
// keeps the full 5 to measure against.
TEST_F(SpawnersTest, ProgressCountsPlannedCopiesAndFallsToZeroAsTheyGo) {
    Spawner(5, 0, S::SimpleSpawner::StartPosition::Random, true);
    EXPECT_EQ(F::GameData::progress, 5);
    EXPECT_EQ(F::GameData::progressScale, 5);
    fw.Step();
    const auto copies = Spawned();
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(F::GameData::progress, 5) << "spawned copies still count until they go";
    for (size_t i = 0; i < copies.size(); ++i) {
        engine::Destroy(copies[i]);
        // Destroy takes effect during the frame, so progress can only be read after a step.
        fw.Step();
        EXPECT_EQ(F::GameData::progress, static_cast<int>(copies.size() - i - 1));
    }
    EXPECT_EQ(F::GameData::progressScale, 5);
}

TEST_F(SpawnersTest, ASpawnerWithoutTemplatesDisablesItself) {
    GameObject* go = GameObject::Create("Empty");
    go->SetActive(false);
    auto* s = go->AddComponent<S::SimpleSpawner>();
    // The list has two entries but both are null, so it counts as having no template, and the
    // requested 3 copies are never made.
    s->prefab = {nullptr, nullptr};
    s->counter = 3;
    go->SetActive(true);
    fw.Step(3);
    EXPECT_FALSE(s->enabled());
    EXPECT_TRUE(Spawned().empty());
}

// The ring is made and handed to the portal before activation, because the portal then hides it
// and hangs its glows under it.
Quarnel::Spawners::Portal* MakePortal(int counter, int maxAtOnce) {
    GameObject* go = GameObject::Create("Portal");
    GameObject* ring = GameObject::Create("Ring");
    ring->transform()->SetParent(go->transform());
    auto* ringRenderer = ring->AddComponent<engine::SpriteRenderer>();
    ringRenderer->sortingOrder = 4;
    go->SetActive(false);
    auto* p = go->AddComponent<Quarnel::Spawners::Portal>();
    p->spriteRenderer = ringRenderer;
    p->particles = 5;
    p->spawnerSettings.prefab = {Template()};
    p->spawnerSettings.counter = counter;
    p->spawnerSettings.maxAtOnce = maxAtOnce;
    p->spawnerSettings.trackProgress = true;
    go->SetActive(true);
    return p;
}

TEST_F(SpawnersTest, ADefaultPortalOpensOnceGrowsItsObjectInClosesAndGoes) {
    auto* portal = MakePortal(1, 1);
    // The reference turns false once the object is destroyed, so it can still be tested at the
    // end, when the plain portal pointer must no longer be used.
    engine::Ref<GameObject> portalObject = portal->gameObject();
    GameObject* ring = portal->spriteRenderer->gameObject();
    EXPECT_EQ(portal->transform()->childCount(), 1);
    EXPECT_EQ(ring->transform()->childCount(), 5) << "the glows hang under the ring";
    EXPECT_FALSE(ring->activeSelf()) << "hidden until it opens";
    EXPECT_EQ(portal->transform()->localScale(), Vector3(0, 0, 1));
    EXPECT_EQ(F::GameData::progress, 1);
    fw.Step(2);
    EXPECT_TRUE(ring->activeSelf());
    // Counting starts at 2 for the frames already run, and the limit of 600 keeps a portal that
    // never spawns from hanging the test.
    int frames = 2;
    while (Spawned().empty() && frames < 600) fw.Step(), ++frames;
    ASSERT_EQ(Spawned().size(), 1u);
    // The loop stops in the very frame the ship appears, so its scale is still near 0 and the
    // grow-in component is still attached.
    GameObject* ship = Spawned()[0];
    EXPECT_NEAR(ship->transform()->localScale().x, 0, 1e-6) << "grows from nothing";
    EXPECT_NE(ship->GetComponent<Quarnel::Spawners::Portal::Intro>(), nullptr);
    fw.Step(200);
    EXPECT_NEAR(ship->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(ship->GetComponent<Quarnel::Spawners::Portal::Intro>(), nullptr)
        << "the grow-in removes itself";
    fw.Step(300);
    EXPECT_FALSE(portalObject) << "closed for good and destroyed";
    EXPECT_EQ(Spawned().size(), 1u);
    // The portal is gone but its ship still counts; progress reaches 0 only when the ship goes
    // too.
    EXPECT_EQ(F::GameData::progress, 1);
    engine::Destroy(ship);
    fw.Step();
    EXPECT_EQ(F::GameData::progress, 0);
}

// With 4 copies in all and up to 3 at once, a last group could overshoot the total. Several seeds
// try different random runs, and each must end at exactly 4.
TEST_F(SpawnersTest, APortalNeverSpawnsMoreThanItsCount) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        engine::Ref<GameObject> portal = MakePortal(4, 3)->gameObject();
        // The loop ends as soon as the portal destroys itself, or after 3600 frames, a minute at
        // 60 a second, if it never does.
        for (int i = 0; i < 60 * 60 && portal; ++i) fw.Step();
        EXPECT_FALSE(portal) << "seed " << seed;
        EXPECT_EQ(Spawned().size(), 4u) << "seed " << seed;
        for (GameObject* go : Spawned()) engine::DestroyImmediate(go);
    }
}

// The object is already active while mode and margin are set; this works because the test steps
// the world before it looks at the outcome.
GameObject* Rover(Vector3 at, S::OffCamera::Mode mode, float margin) {
    GameObject* go = GameObject::Create("Rover");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(UnitSprite());
    auto* off = go->AddComponent<S::OffCamera>();
    off->mode = mode;
    off->margin = margin;
    return go;
}

TEST_F(SpawnersTest, OffCameraWrapsOnceAFrameOrDestroysBeyondTheMargin) {
    // Both coordinates are past their limits, -3.6 against -3.5 and 5.6 against 5.5, so the two
    // wraps compete for one frame. The left edge wins and the top waits for the next step.
    GameObject* both = Rover({-3.6f, 5.6f, 0}, S::OffCamera::Mode::Loop, 0);
    fw.Step();
    EXPECT_NEAR(both->transform()->position().x, 3.5f, 1e-4) << "left first, to the right limit";
    EXPECT_NEAR(both->transform()->position().y, 5.6f, 1e-4) << "only one wrap in that frame";
    fw.Step();
    EXPECT_NEAR(both->transform()->position().y, -5.5f, 1e-4) << "the top in the next frame";

    // The limit is 3 + 0.5 + 1 = 4.5: an object at 4.4 stays and one at 4.6 is destroyed.
    engine::Ref<GameObject> kept = Rover({3 + 0.5f + 0.9f, 0, 0}, S::OffCamera::Mode::Destroy, 1);
    engine::Ref<GameObject> gone = Rover({3 + 0.5f + 1.1f, 0, 0}, S::OffCamera::Mode::Destroy, 1);
    fw.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
}

TEST_F(SpawnersTest, StartOffCameraMovesItsObjectJustOutsideOneEdge) {
    GameObject* go = GameObject::Create("Entering");
    go->transform()->SetPosition({1, 2, 0});
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(UnitSprite());
    go->SetActive(false);
    go->AddComponent<S::StartOffCamera>()->startPosition = S::StartOffCamera::StartPosition::Top;
    // The move happens on activation, so no step is needed. Only y changes, to 5 + 0.5; x keeps
    // the placed value.
    go->SetActive(true);
    EXPECT_NEAR(go->transform()->position().y, 5.5f, 1e-4);
    EXPECT_NEAR(go->transform()->position().x, 1, 1e-4);
}

}  // namespace
