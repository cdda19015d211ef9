// Pickups: each receiver's step and straight-to-max modes with their caps and the
// percentage in their messages, the guns' and the laser's dry message, the shield and the
// orbiting wrecking ball, the nuke, the speed and its slow-down, and items that no
// receiver takes.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/BulletSpawner.h"
#include "framework/salvex/framework/CollisionMonitor2D.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/LaserSpawner.h"
#include "framework/salvex/framework/Messenger.h"
#include "framework/salvex/framework/Nukeable.h"
#include "framework/salvex/framework/Pickup.h"
#include "framework/salvex/framework/PickupAmmo.h"
#include "framework/salvex/framework/PickupHealth.h"
#include "framework/salvex/framework/PickupLaser.h"
#include "framework/salvex/framework/PickupLife.h"
#include "framework/salvex/framework/PickupNuke.h"
#include "framework/salvex/framework/PickupShield.h"
#include "framework/salvex/framework/PickupSpeed.h"
#include "framework/salvex/framework/PickupWreckingBall.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace fwtest {
// An effect task that counts how it was played.
class NukeProbe : public F::TaskBase {
    SL_COMPONENT(NukeProbe, F::TaskBase)
public:
    int plays = 0;
    // These start values differ from what the nuke test expects: the position is not the origin,
    // the scale is not 1 and the order is not 0. Those checks therefore pass only after Play has
    // written the values.
    Vector3 position{9, 9, 9};
    engine::Transform* parent = nullptr;
    float scale = 0;
    int order = -1;
    void Play(const Vector3& at, engine::Transform* p, float s, int o) override {
        ++plays, position = at, parent = p, scale = s, order = o;
    }
};
}  // namespace fwtest

SL_REFLECT(fwtest::NukeProbe) {}

namespace {

// Each test gets a fresh world with one messenger and one ship. Most tests call a receiver's
// OnCollision by hand, so the changed values and the queued messages can be read straight away,
// before a frame has run. The last test goes through colliders and a collision monitor instead.
class PickupTest : public ::testing::Test {
protected:
    PickupTest() {
        fw.game().AddCamera();
        messenger = GameObject::Create("Messenger")->AddComponent<S::Messenger>();
        ship = GameObject::Create("Ship");
        ship->transform()->SetPosition({0, -5, 0});
    }

    // A receiver on the ship, set up by `setUp` before it wakes.
    template <class R>
    R* Receiver(const std::string& id, const std::function<void(R&)>& setUp = {}) {
        // The whole ship is switched off, not just the new component, because a component added to
        // an active object would wake before its id and settings are in place. Whatever the
        // receiver looks up on waking must already exist when this is called, so the tests make
        // guns, lasers, controls and collision state first.
        ship->SetActive(false);
        R* r = ship->AddComponent<R>();
        r->id = id;
        // Runs after the id is set, so a set-up function may replace the id as well.
        if (setUp) setUp(*r);
        ship->SetActive(true);
        return r;
    }
    // The default place is well away from the ship at (0, -5, 0), and the item has no collider. It
    // reaches a receiver only when a test passes it to OnCollision.
    S::Pickup* Item(const std::string& id, Vector3 at = {1, 2, 0}) {
        GameObject* go = GameObject::Create("Item " + id);
        go->transform()->SetPosition(at);
        auto* p = go->AddComponent<S::Pickup>();
        p->id = id;
        return p;
    }
    // The texts of the queued messages, oldest first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        // A queue entry may refer to an object that is already gone, so it is tested before its
        // name is read. The message's text is the name of its object.
        for (const auto& m : messenger->queue)
            if (m) out.push_back(m->name());
        return out;
    }
    // Tells whether the receiver consumed the item. This runs one frame, so values that a frame
    // could change are to be checked before the call. After a true result the item pointer is
    // dangling and must not be used again.
    bool Used(S::Pickup* item) {
        // The reference has to be taken before the step. Afterwards the item may be destroyed and
        // could no longer be asked for its object, while the reference then simply tests false.
        Ref<GameObject> go = item->gameObject();
        fw.Step();
        return !go;
    }

    test::FrameworkWorld fw;
    S::Messenger* messenger = nullptr;
    GameObject* ship = nullptr;
};

S::BulletSpawner* GunOn(GameObject* parent, const std::string& id, int counter) {
    GameObject* go = GameObject::Create("Gun " + id);
    go->transform()->SetParent(parent->transform(), false);
    auto* gun = go->AddComponent<S::BulletSpawner>();
    gun->id = id;
    gun->automatically = false;
    gun->timer.counter = counter;
    return gun;
}

TEST_F(PickupTest, AmmunitionStepsOrFillsTheGunsAndReportsThePercentage) {
    using Mode = S::PickupAmmo::Mode;
    // One row of the table. The lists before and after run in parallel, with one counter for each
    // gun, so they must have the same length.
    struct Case {
        Mode mode;
        std::vector<int> before;
        std::string message;
        std::vector<int> after;
    };
    // A step adds 250 to each gun and stops at 1000, and the percentage covers the guns together:
    // 100 and 300 become 350 and 550, which is 900 of 2000, or 45%. A counter of -1 becomes 249,
    // and 24.9% is shown as 25%. The message says "Activated" in the rows where a step starts with
    // every gun at zero or below; filling 0 and 700 straight to the maximum says "At".
    const std::vector<Case> cases = {
        {Mode::increase, {100, 300}, "Gun At 45%", {350, 550}},
        {Mode::increase, {-1}, "Gun Activated At 25%", {249}},
        {Mode::increase, {0, 0}, "Gun Activated At 25%", {250, 250}},
        {Mode::increase, {900, 990}, "Gun At 100%", {1000, 1000}},
        {Mode::straightToMax, {0, 700}, "Gun At 100%", {1000, 1000}},
    };
    for (const Case& c : cases) {
        // The guns hang on an object of their own rather than on the ship, so one call at the end
        // of the row removes them together.
        GameObject* holder = GameObject::Create("Guns");
        std::vector<S::BulletSpawner*> guns;
        for (int counter : c.before) guns.push_back(GunOn(holder, "", counter));
        auto* r = Receiver<S::PickupAmmo>("Ammo", [&](S::PickupAmmo& a) {
            a.mode = c.mode;
            // The guns are handed over directly here, whereas the next test lets the receiver find
            // them through its spawnerId.
            for (auto* g : guns) a.spawners.emplace_back(g);
        });
        messenger->queue.clear();
        S::Pickup* item = Item("Ammo");
        r->OnCollision(*item);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.message;
        for (size_t i = 0; i < guns.size(); ++i) EXPECT_EQ(guns[i]->timer.counter, c.after[i]) << c.message;
        EXPECT_TRUE(Used(item));
        // The ship is shared by the rows, so the receiver is removed at once, and before its guns.
        // Otherwise it would still be on the ship, holding destroyed guns, when the next row
        // begins.
        engine::DestroyImmediate(r);
        engine::DestroyImmediate(holder);
    }
}

TEST_F(PickupTest, TheGunsDryMessageNeedsEveryGunToRunDryInTheSameFrame) {
    S::BulletSpawner* a = GunOn(ship, "Main", 10);
    // A gun with another id stands between the two that match, so finding exactly a and b shows
    // that the search goes by id and does not take every gun on the ship.
    GunOn(ship, "Side", 10);
    S::BulletSpawner* b = GunOn(ship, "Main", 10);
    auto* r = Receiver<S::PickupAmmo>("Ammo", [](S::PickupAmmo& p) { p.spawnerId = "Main"; });
    ASSERT_EQ(r->spawners.size(), 2u) << "the guns of its spawnerId, in hierarchy order";
    EXPECT_EQ(r->spawners[0].get(), a);
    EXPECT_EQ(r->spawners[1].get(), b);

    // The flag is set by hand in place of firing the gun empty. It must no longer count when b's
    // flag is set a frame later, or the two guns would pass as running dry together.
    a->timer.counterReachedZero = true;
    fw.Step();
    b->timer.counterReachedZero = true;
    fw.Step(2);
    EXPECT_TRUE(Messages().empty()) << "dry in different frames";
    a->timer.counterReachedZero = b->timer.counterReachedZero = true;
    fw.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Gun Deactivated"});
    EXPECT_NEAR(messenger->queue[0]->GetComponent<S::TextEffect>()->textMesh->color.r, 1, 1e-6) << "red";

    messenger->queue.clear();
    // With an empty list, "every gun is dry" would be true of no guns at all, so a receiver
    // without guns needs a case of its own to stay silent. The first receiver is still on the
    // ship, but its guns' flags are not set again.
    Receiver<S::PickupAmmo>("Other", [](S::PickupAmmo& p) { p.spawnerId = "None such"; });
    fw.Step(5);
    EXPECT_TRUE(Messages().empty()) << "a receiver without guns never says its guns are dry";
}

TEST_F(PickupTest, HealthStepsWithItsCapOrGoesStraightToMax) {
    using Mode = S::PickupHealth::Mode;
    struct Case {
        Mode mode;
        int max;
        int before;
        int after;
        std::vector<std::string> messages;
    };
    // A step adds 25: 50 becomes 75, and 90 would become 115 but is held at 100. With a max of 0
    // the step still counts, from 150 to 175, but there is no limit to take a percentage of, so
    // the text says Infinity. Going straight to a max of 0 leaves the value at 10 and sends no
    // message.
    const std::vector<Case> cases = {
        {Mode::increase, 100, 50, 75, {"Integrity At 75%"}},
        {Mode::increase, 100, 90, 100, {"Integrity At 100%"}},
        {Mode::increase, 0, 150, 175, {"Integrity At Infinity%"}},  // no limit
        {Mode::straightToMax, 100, 10, 100, {"Integrity At 100%"}},
        {Mode::straightToMax, 0, 10, 10, {}},  // the item goes, nothing changes
    };
    auto* state = ship->AddComponent<S::CollisionState>();
    for (const Case& c : cases) {
        auto* r = Receiver<S::PickupHealth>("Health", [&](S::PickupHealth& h) {
            h.mode = c.mode;
            h.max = c.max;
        });
        // Set after the receiver has woken, so nothing that runs when the ship is switched back on
        // can alter the starting value.
        state->_structuralIntegrity = c.before;
        messenger->queue.clear();
        S::Pickup* item = Item("Health");
        r->OnCollision(*item);
        EXPECT_EQ(state->structuralIntegrity(), c.after) << c.before << " " << c.max;
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_TRUE(Used(item));
        engine::DestroyImmediate(r);
    }
    // The state must be gone before the next receiver wakes, so that it finds no integrity on the
    // ship.
    engine::DestroyImmediate(state);
    auto* without = Receiver<S::PickupHealth>("Health");
    S::Pickup* item = Item("Health");
    without->OnCollision(*item);
    // This differs from the last row of the table, where the item is used up although nothing
    // changes. What keeps the item is the missing state, not the lack of an effect.
    EXPECT_FALSE(Used(item)) << "no integrity to raise: the item stays";
}

TEST_F(PickupTest, TheLaserIsRechargedAndSaysWhenItRunsDry) {
    using Mode = S::PickupLaser::Mode;
    GameObject* laserObject = GameObject::Create("Laser gun");
    laserObject->transform()->SetParent(ship->transform(), false);
    auto* laser = laserObject->AddComponent<S::LaserSpawner>();
    laser->id = "Beam";
    struct Case {
        Mode mode;
        int before;
        int after;
        std::string message;
    };
    // A step adds 50 and the maximum is 200: from 0 it reaches 50, which is 25%, and from 180 it
    // would reach 230 but is held at 200.
    const Case cases[] = {
        {Mode::increase, 0, 50, "Laser Activated At 25%"},
        {Mode::increase, 180, 200, "Laser At 100%"},
        {Mode::straightToMax, 20, 200, "Laser At 100%"},
    };
    for (const Case& c : cases) {
        auto* r = Receiver<S::PickupLaser>("Laser", [&](S::PickupLaser& l) {
            l.mode = c.mode;
            l.spawnerId = "Beam";
        });
        // Each row makes a new receiver, which has to find the laser on the ship's child object
        // again by its id.
        ASSERT_EQ(r->spawner.get(), laser);
        laser->timer.counter = c.before;
        messenger->queue.clear();
        S::Pickup* item = Item("Laser");
        r->OnCollision(*item);
        EXPECT_EQ(laser->timer.counter, c.after);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Used(item));
        engine::DestroyImmediate(r);
    }
    // The loop destroyed its receivers, so a new one is needed to watch the laser. With a single
    // laser, one raised flag is enough for the message.
    Receiver<S::PickupLaser>("Laser", [](S::PickupLaser& l) { l.spawnerId = "Beam"; });
    messenger->queue.clear();
    laser->timer.counterReachedZero = true;
    fw.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Laser Deactivated"});
}

TEST_F(PickupTest, ALaserReceiverWithoutALaserSaysSoOnceAndLeavesItsItems) {
    // The capture has to start before the receiver is made, because the complaint is logged while
    // the receiver wakes.
    engine::LogCapture log;
    auto* r = Receiver<S::PickupLaser>("Laser", [](S::PickupLaser& l) { l.spawnerId = "Missing"; });
    EXPECT_EQ(log.Count("not found!"), 1);
    S::Pickup* item = Item("Laser");
    r->OnCollision(*item);
    fw.Step(3);
    EXPECT_FALSE(Used(item));
    // The count is still one after a collision and four frames, so neither of them repeats the
    // complaint.
    EXPECT_EQ(log.Count("not found!"), 1);
}

TEST_F(PickupTest, ALifeGoesToItsPlayer) {
    auto* r = Receiver<S::PickupLife>("Life", [](S::PickupLife& l) { l.playerIndex = 1; });
    // The number of lives is read first and compared relatively, so the test does not depend on
    // how many lives a player starts with.
    const int lives = F::PlayerData::Get(1)->lives;
    S::Pickup* item = Item("Life");
    r->OnCollision(*item);
    EXPECT_EQ(F::PlayerData::Get(1)->lives, lives + 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"One Up"});
    EXPECT_TRUE(Used(item));

    // Changed on the living receiver, which shows that the index is read at each collision and not
    // just on waking.
    r->playerIndex = -1;
    S::Pickup* unowned = Item("Life");
    r->OnCollision(*unowned);
    EXPECT_FALSE(Used(unowned)) << "no player data: nothing happens";
}

TEST_F(PickupTest, TheNukeClearsTheNukeablesAndPlaysItsEffectAtTheOrigin) {
    GameObject* fx = GameObject::Create("Nuke effect");
    auto* probe = fx->AddComponent<fwtest::NukeProbe>();
    probe->id = "Nuke";
    std::vector<Ref<GameObject>> enemies;
    // One enemy is close and the other far off at y = 30, so clearing both shows that distance
    // does not matter.
    for (float y : {3.f, 30.f}) {
        GameObject* e = GameObject::Create("Enemy");
        e->transform()->SetPosition({0, y, 0});
        e->AddComponent<S::CollisionState>();
        e->AddComponent<S::Nukeable>();
        enemies.emplace_back(e);
    }
    auto* r = Receiver<S::PickupNuke>("Nuke");
    fw.Step();  // the task registers before its first frame
    S::Pickup* item = Item("Nuke");
    r->OnCollision(*item);
    EXPECT_TRUE(Used(item));
    // The enemies are checked after Used has run its frame, and through references, since the
    // objects themselves may no longer be touched.
    for (const auto& e : enemies) EXPECT_FALSE(e);
    EXPECT_EQ(probe->plays, 1);
    // The origin is neither the item's place (1, 2, 0) nor the ship's (0, -5, 0), so the effect
    // cannot have taken its position from either.
    EXPECT_EQ(probe->position, Vector3(0, 0, 0));
    EXPECT_EQ(probe->parent, nullptr);
    EXPECT_EQ(probe->scale, 1);
    EXPECT_EQ(probe->order, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PickupTest, SpeedStepsWithItsCapOrGoesStraightToMax) {
    using Mode = S::PickupSpeed::Mode;
    struct Case {
        Mode mode;
        int max;
        float before;
        float after;
        std::string message;
    };
    // A step adds 0.5 and the percentage is speed over max: 1.5 of 3 is 50%, and 2.5 of 3 is
    // 83.3%, shown as 83%. From 2.8 a step would give 3.3, which is held at 3.
    const std::vector<Case> cases = {
        {Mode::increase, 3, 1, 1.5f, "Speed At 50%"},
        {Mode::increase, 3, 2, 2.5f, "Speed At 83%"},
        {Mode::increase, 3, 2.8f, 3, "Speed At 100%"},
        {Mode::increase, 0, 5, 5.5f, "Speed At Infinity%"},  // no limit
        {Mode::straightToMax, 3, 1, 3, "Speed At 100%"},
        {Mode::straightToMax, 4, 6, 4, "Speed At 100%"},  // straight to max lowers a higher speed
    };
    auto* controls = ship->AddComponent<S::PlayerControls>();
    controls->mode = S::PlayerControls::Mode::WASD;
    for (const Case& c : cases) {
        auto* r = Receiver<S::PickupSpeed>("Speed", [&](S::PickupSpeed& p) {
            p.mode = c.mode;
            p.max = c.max;
        });
        ASSERT_EQ(r->_playerControls.get(), controls) << "the ship's own controls";
        controls->speed = c.before;
        // Any value other than 0 would do; it makes the reset visible. The reset is checked before
        // Used, because a frame could move the timer on.
        r->_sustain = 7;
        messenger->queue.clear();
        S::Pickup* item = Item("Speed");
        r->OnCollision(*item);
        EXPECT_FLOAT_EQ(controls->speed, c.after) << c.message;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(r->_sustain, 0) << "the slow-down starts over";
        EXPECT_TRUE(Used(item));
        engine::DestroyImmediate(r);
    }
    engine::DestroyImmediate(controls);
    messenger->queue.clear();
    auto* without = Receiver<S::PickupSpeed>("Speed");
    S::Pickup* item = Item("Speed");
    without->OnCollision(*item);
    EXPECT_FALSE(Used(item)) << "no controls to speed up: the item stays";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PickupTest, SpeedSlowsDownStepByStepToItsFloor) {
    auto* controls = ship->AddComponent<S::PlayerControls>();
    controls->mode = S::PlayerControls::Mode::WASD;
    auto* r = Receiver<S::PickupSpeed>("Speed", [](S::PickupSpeed& p) {
        p.mode = S::PickupSpeed::Mode::straightToMax;
        p.additionalSettings.autoDecrease = true;
        // At 60 frames a second 0.51 s is 30.6 frames, so the 31st frame is the first one past it.
        // A sustain of 0.5 would fall exactly on frame 30 and leave the result to rounding.
        p.additionalSettings.sustain = 0.51f;  // a step every 31 frames
    });
    for (auto& entry : messenger->messageSettings)
        if (entry.id == "Generic") entry.sustain = 1000;  // every step's message stays queued
    r->OnCollision(*Item("Speed"));
    fw.Step();  // the item goes
    // Drops the message of the pickup itself, so that the checks below count slow-down steps
    // alone.
    messenger->queue.clear();
    // With the frame already run above this makes 30 frames, or 0.5 s, just short of the sustain.
    // The next single frame brings the first step.
    fw.Step(29);
    EXPECT_FLOAT_EQ(controls->speed, 3) << "not before sustain has passed";
    fw.Step();
    EXPECT_FLOAT_EQ(controls->speed, 2.5f);
    // The slow-down writes "at" in small letters, while a pickup writes "At". The two texts are
    // separate and the comparison is exact.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Speed at 83%"});

    // Three more periods of 31 frames take the speed from 2.5 through 2 and 1.5 to 1, which is
    // 67%, 50% and 33% of 3.
    fw.Step(31 * 3);
    EXPECT_FLOAT_EQ(controls->speed, 1) << "down to min";
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Speed at 83%", "Speed at 67%", "Speed at 50%", "Speed at 33%"}));
    // Longer than three further periods, so a step below the floor would have shown.
    fw.Step(100);
    EXPECT_EQ(Messages().size(), 4u) << "no steps at the floor";

    controls->speed = 0.25f;
    fw.Step();
    EXPECT_FLOAT_EQ(controls->speed, 1) << "below the floor it is raised at once";
    EXPECT_EQ(Messages().size(), 4u) << "without a message";

    r->additionalSettings.autoDecrease = false;
    controls->speed = 0.25f;
    fw.Step(100);
    EXPECT_FLOAT_EQ(controls->speed, 0.25f) << "without the slow-down nothing changes";
}

// Makes the prefab for the shield and the ball. Its CollisionState is what the receiver then holds
// as _scoreBase; without it the held object has no integrity to raise.
GameObject* HeldTemplate(bool withScoreBase = true) {
    GameObject* t = GameObject::CreateDetached("Held");
    if (withScoreBase) t->AddComponent<S::CollisionState>();
    return t;
}

TEST_F(PickupTest, AShieldIsMadeThenRaisedAndMadeAgainOnceDestroyed) {
    auto* r = Receiver<S::PickupShield>("Shield", [](S::PickupShield& s) { s.prefab = HeldTemplate(); });
    r->OnCollision(*Item("Shield"));
    ASSERT_TRUE(r->_shield);
    EXPECT_EQ(r->_shield->transform()->parent(), ship->transform());
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 25);
    // Lowered from outside, as damage would do, so the next item has to add to the current value:
    // 60 + 25 = 85. The one after it would reach 110 and is held at 100.
    r->_scoreBase->SetStructuralIntegrity(60);
    r->OnCollision(*Item("Shield"));
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 85);
    r->OnCollision(*Item("Shield"));
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 100) << "capped at max";
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Shield Activated At 25%", "Shield At 85%", "Shield At 100%"}));

    r->mode = S::PickupShield::Mode::straightToMax;
    r->max = 0;
    messenger->queue.clear();
    S::Pickup* item = Item("Shield");
    r->OnCollision(*item);
    EXPECT_TRUE(Used(item));
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 100) << "a max of 0 leaves the shield as it is";
    EXPECT_TRUE(Messages().empty());

    Ref<GameObject> first = r->_shield;
    engine::Destroy(r->_shield.get());
    // The destruction takes effect during this frame. After it the receiver's _shield is empty,
    // and the next item makes a new shield instead of raising the old one.
    fw.Step();
    r->max = 100;
    r->OnCollision(*Item("Shield"));
    ASSERT_TRUE(r->_shield);
    EXPECT_NE(r->_shield.get(), first.get());
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 100) << "straight to max";
}

TEST_F(PickupTest, AShieldWithoutScoreBaseOrPrefabUsesNothing) {
    auto* r = Receiver<S::PickupShield>("Shield", [](S::PickupShield& s) { s.prefab = HeldTemplate(false); });
    S::Pickup* item = Item("Shield");
    r->OnCollision(*item);
    EXPECT_FALSE(Used(item)) << "a shield without integrity: the item stays";
    EXPECT_TRUE(Messages().empty());
    // Removing the prefab from the living receiver gives the opposite outcome: the item is used
    // up, whereas a shield without integrity leaves it in place.
    r->prefab.reset();
    S::Pickup* second = Item("Shield");
    r->OnCollision(*second);
    EXPECT_TRUE(Used(second)) << "no prefab: the item goes without effect";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PickupTest, TheWreckingBallCirclesTheShipCounterClockwise) {
    auto* r = Receiver<S::PickupWreckingBall>("Ball", [](S::PickupWreckingBall& b) {
        b.prefab = HeldTemplate();
        b.mode = S::PickupWreckingBall::Mode::straightToMax;
        b.max = 0;
    });
    r->OnCollision(*Item("Ball"));
    ASSERT_TRUE(r->_wreckingBall);
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 0);
    // Moved away from 0 first, so that the second item has to write the value for the check to
    // pass. The shield, by contrast, keeps its integrity when max is 0.
    r->_scoreBase->SetStructuralIntegrity(7);
    r->OnCollision(*Item("Ball"));
    EXPECT_EQ(r->_scoreBase->structuralIntegrity(), 0) << "a ball goes to max whatever max is";

    for (int frame = 1; frame <= 8; ++frame) {
        fw.Step();
        // The ball turns 15 radians a second, or 0.25 a frame, and the first frame still shows
        // angle 0. Frame 2 gives about (0.727, 0.186), and frame 8 is at 1.75 radians, past the
        // quarter turn, where x is negative.
        const float phi = 15.f / 60.f * static_cast<float>(frame - 1);
        // The local position is relative to the ship, so the ship's own place at y = -5 does not
        // enter the sums.
        const Vector3 p = r->_wreckingBall->transform()->localPosition();
        EXPECT_NEAR(p.x, std::cos(phi) * 0.75f, 1e-4) << frame;
        EXPECT_NEAR(p.y, std::sin(phi) * 0.75f, 1e-4) << frame;
    }
}

TEST_F(PickupTest, ItemsOfOtherKindsPassThroughTheShip) {
    ship->AddComponent<engine::BoxCollider2D>();
    ship->AddComponent<S::CollisionState>()->_structuralIntegrity = 50;
    GameObject* monitor = GameObject::Create("Monitor");
    // Switched off while its groups are set, for the same reason as the ship in Receiver: the
    // monitor must not wake without them.
    monitor->SetActive(false);
    auto* m = monitor->AddComponent<S::CollisionMonitor2D>();
    m->group1 = "Receiver";
    m->group2 = "Item";
    monitor->SetActive(true);
    Receiver<S::PickupHealth>("Health", [](S::PickupHealth& h) { h.group = "Receiver"; });
    Receiver<S::PickupLife>("Life", [](S::PickupLife& l) { l.group = "Receiver"; });
    auto item = [&](const std::string& id) {
        GameObject* go = GameObject::Create("Item " + id);
        // Placed right on the ship, so the two colliders overlap from the first frame and no
        // movement is needed.
        go->transform()->SetPosition(ship->transform()->position());
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider2D>();
        auto* p = go->AddComponent<S::Pickup>();
        p->id = id;
        p->group = "Item";
        go->SetActive(true);
        return Ref<GameObject>(go);
    };
    // Its id matches neither the Health nor the Life receiver, though it touches the ship just as
    // the other item does.
    Ref<GameObject> bogus = item("Speed");
    Ref<GameObject> health = item("Health");
    fw.Step(3);
    EXPECT_TRUE(bogus) << "no receiver takes it";
    EXPECT_FALSE(health);
    // 50 + 25 = 75, so the item counted once although three frames were run. The single message
    // below also shows that the Life receiver did not react to it.
    EXPECT_EQ(ship->GetComponent<S::CollisionState>()->structuralIntegrity(), 75);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Integrity At 75%"});
}

}  // namespace
