// Lasers and the target registries: which target a laser or a targeting bullet picks, the
// lock that keeps a second laser off it, the beam between both ends, damage and points
// at expiry, a target lost mid-beam, and the nuke.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/BulletSpawner.h"
#include "framework/salvex/framework/Laser.h"
#include "framework/salvex/framework/LaserSpawner.h"
#include "framework/salvex/framework/LaserTarget.h"
#include "framework/salvex/framework/Nukeable.h"
#include "framework/salvex/framework/Targetable.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// An object with a collision state of `integrity` (worth `points`), marked with M.
template <class M>
M* Marked(const std::string& name, int integrity, Vector3 at, int points = 0) {
    // The marker type decides which registry the object enters. The pointer returned is the
    // marker; tests reach the collision state through Score.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    // The collision state has to be in place before activation, because a marker registers only if
    // it finds a score base on its object.
    go->SetActive(false);
    auto* state = go->AddComponent<S::CollisionState>();
    state->_structuralIntegrity = integrity;
    state->_points = points;
    // Keeps the given points; otherwise they would be derived from the integrity, as in the
    // messenger test where 5 is worth 50.
    state->autoPoints = false;
    state->outroSettings.enabled = false;
    auto* marker = go->AddComponent<M>();
    go->SetActive(true);
    return marker;
}

S::IScoreBase* Score(const engine::Component* c) {
    return c->GetComponent<S::IScoreBase>();
}

// A stored laser template: the laser, a first child with the beam (a 200-pixel sprite at
// 100 pixels per unit: 2 units long) and the two glows.
GameObject* LaserTemplate() {
    // The template is detached so that searches of the scene do not count it as a fired laser; the
    // tests that expect no Laser at all depend on that.
    GameObject* root = GameObject::CreateDetached("Laser");
    auto* laser = root->AddComponent<S::Laser>();
    GameObject* body = GameObject::CreateDetached("Body");
    body->transform()->SetParent(root->transform(), false);
    auto renderer = [&](const std::string& name) {
        GameObject* go = GameObject::CreateDetached(name);
        go->transform()->SetParent(body->transform(), false);
        return go->AddComponent<engine::SpriteRenderer>();
    };
    laser->beam = renderer("Beam");
    laser->beam->SetSprite(engine::Sprite::Create(
        engine::TextureSource::FromPixels("beam", engine::PixelBuffer(200, 10)), "beam"));
    laser->sourceGlow = renderer("SourceGlow");
    laser->targetGlow = renderer("TargetGlow");
    // Red, unlike the white beam, so the fade test can tell that a glow takes over the alpha but
    // not the colour.
    laser->targetGlow->color = {1, 0, 0, 1};
    return root;
}

S::LaserSpawner* Gun(Vector3 at = {0, 0, 0}, int channel = 0) {
    GameObject* go = GameObject::Create("Gun");
    go->transform()->SetPosition(at);
    go->SetActive(false);
    auto* gun = go->AddComponent<S::LaserSpawner>();
    // The template is set while the gun is inactive, and each gun gets its own, so a test can
    // change one gun's prefab without touching another's.
    gun->prefab = LaserTemplate();
    gun->index = channel;
    gun->timer.delay = 1;
    go->SetActive(true);
    return gun;
}

// Inactive lasers are left out. The lock test relies on the order of the result, taking index 1 as
// the beam fired second.
std::vector<S::Laser*> Beams() {
    std::vector<S::Laser*> out;
    for (S::Laser* l : engine::FindObjectsOfType<S::Laser>())
        if (l->gameObject()->activeInHierarchy()) out.push_back(l);
    return out;
}

class FrameworkLaserTest : public ::testing::Test {
protected:
    test::FrameworkWorld fw;
};

TEST_F(FrameworkLaserTest, ChoiceAmongCandidatesByDistanceAndToughness) {
    // A (integrity 5, 4 away), B (10, 2 away), C (20, 8 away), registered in that order.
    GameObject* source = GameObject::Create("Source");
    struct Spot {
        const char* name;
        int integrity;
        float x;
    };
    const Spot spots[] = {{"A", 5, 4}, {"B", 10, 2}, {"C", 20, 8}};
    for (const Spot& s : spots) {
        // Laser targets lie along x and targetables along y at the same distances, as separate
        // objects, so one set of spots serves both registries.
        Marked<S::LaserTarget>(s.name, s.integrity, {s.x, 0, 0});
        Marked<S::Targetable>(s.name, s.integrity, {0, s.x, 0});
    }
    EXPECT_EQ(S::LaserTarget::GetClosest(0, source, 0)->gameObject()->name(), "B")
        << "B is tougher and nearer than A; C is tougher but not nearer";
    EXPECT_EQ(S::Targetable::GetClosest(source, false, 0)->name(), "B") << "the nearest";
    EXPECT_EQ(S::Targetable::GetClosest(source, true, 0)->name(), "B");
    EXPECT_TRUE(S::LaserTarget::_targets.empty()) << "the scratch list is emptied";

    // Equal integrity never displaces, whatever the distance; equal distance keeps the first.
    S::Targetable::list.clear();
    // Clearing the lists takes the earlier objects out of the choice although they still exist in
    // the scene.
    S::LaserTarget::list.clear();
    Marked<S::LaserTarget>("Far", 10, {6, 0, 0});
    Marked<S::LaserTarget>("Near", 10, {1, 0, 0});
    EXPECT_EQ(S::LaserTarget::GetClosest(0, source, 0)->gameObject()->name(), "Far");
    Marked<S::Targetable>("Left", 1, {-3, 0, 0});
    // Right is tougher at the same distance, so Left being picked shows that toughness carries no
    // weight here and that a tie keeps the one registered first.
    Marked<S::Targetable>("Right", 9, {3, 0, 0});
    EXPECT_EQ(S::Targetable::GetClosest(source, false, 0)->name(), "Left");
}

TEST_F(FrameworkLaserTest, EligibilityByChannelRangeStateAndLock) {
    GameObject* source = GameObject::Create("Source");
    struct Case {
        const char* what;
        int channel;
        float distance;
        float range;
        bool eligible;
    };
    const Case cases[] = {
        {"same channel, unlimited range", 0, 100, 0, true},
        {"other channel", 1, 1, 0, false},
        {"at the range", 0, 5, 5, true},
        {"just beyond the range", 0, 5.01f, 5, false},
    };
    // A range of 0 means no limit, and the limit itself is included: 5 of 5 is accepted, 5.01 is
    // not.
    for (const Case& c : cases) {
        S::LaserTarget::list.clear();
        S::LaserTarget* t = Marked<S::LaserTarget>("T", 1, {0, c.distance, 0});
        // Set after the marker has registered, which works because the channel is compared at
        // lookup.
        t->index = c.channel;
        EXPECT_EQ(S::LaserTarget::GetClosest(0, source, c.range) != nullptr, c.eligible) << c.what;
        engine::DestroyImmediate(t->gameObject());
    }

    S::LaserTarget::list.clear();
    S::LaserTarget* t = Marked<S::LaserTarget>("T", 1, {0, 1, 0});
    // The lock lives on the score base, not on the marker; passing null releases it.
    Score(t)->SetIsTargeted(source);
    EXPECT_EQ(S::LaserTarget::GetClosest(0, source, 0), nullptr) << "locked";
    Score(t)->SetIsTargeted(nullptr);
    t->SetEnabled(false);
    EXPECT_TRUE(S::LaserTarget::list.empty()) << "a disabled marker leaves its list";
    // The marker is back in its list before the source goes inactive, so the null below is due to
    // the source and not to an empty list.
    t->SetEnabled(true);
    source->SetActive(false);
    EXPECT_EQ(S::LaserTarget::GetClosest(0, source, 0), nullptr) << "inactive source";
    EXPECT_EQ(S::LaserTarget::GetClosest(0, nullptr, 0), nullptr);

    GameObject* bare = GameObject::Create("No score base");
    bare->AddComponent<S::LaserTarget>();
    // The one entry is T, which was enabled again above.
    EXPECT_EQ(S::LaserTarget::list.size(), 1u) << "only markers with a score base register";
}

TEST_F(FrameworkLaserTest, AChannelWithoutTargetsFiresNothingAndKeepsItsTimer) {
    S::LaserSpawner* gun = Gun({0, 0, 0}, 3);
    // Values that a running timer would change: 120 frames are two seconds, four times what is
    // left on it.
    gun->timer.timer = 0.5f;
    gun->timer.counter = 2;
    Marked<S::LaserTarget>("Elsewhere", 10, {0, 3, 0});  // channel 0
    fw.Step(120);
    EXPECT_TRUE(Beams().empty());
    EXPECT_FLOAT_EQ(gun->timer.timer, 0.5f) << "the timer runs only while there is a target";
    EXPECT_EQ(gun->timer.counter, 2);

    Marked<S::LaserTarget>("Mine", 10, {0, 3, 0})->index = 3;
    // The half second left is 30 frames. After 29 nothing may have fired, and the two that follow
    // leave one frame for rounding.
    fw.Step(29);
    EXPECT_TRUE(Beams().empty());
    fw.Step(2);
    EXPECT_EQ(Beams().size(), 1u) << "fires once the waited-for interval has run with a target";
}

TEST_F(FrameworkLaserTest, ALockedTargetIsSkippedByASecondLaserAndByTargetingBullets) {
    S::LaserTarget* first = Marked<S::LaserTarget>("First", 10, {0, 2, 0});
    // The same object is now in both registries and has a single lock on its score base, so a
    // laser's lock also hides it from targeting bullets.
    first->gameObject()->AddComponent<S::Targetable>();
    S::LaserSpawner* a = Gun();
    // Two seconds, 120 frames, keep the beam and its lock alive through the few frames of this
    // test.
    a->ttl = 2;
    fw.Step();
    ASSERT_EQ(Beams().size(), 1u);
    // The holder of the lock is the beam's object, not the gun that fired it.
    EXPECT_EQ(Score(first)->isTargeted(), Beams()[0]->gameObject());
    EXPECT_EQ(S::Targetable::GetClosest(a->gameObject(), false, 0), nullptr)
        << "a TargetEnemy gun does not aim at the locked target";

    S::LaserSpawner* b = Gun({1, 0, 0});
    b->ttl = 2;
    fw.Step();
    EXPECT_EQ(Beams().size(), 1u) << "the second laser finds no unlocked target";
    S::LaserTarget* second = Marked<S::LaserTarget>("Second", 10, {0, 4, 0});
    // One frame is enough: the second gun did not use up its shot while it had no target.
    fw.Step();
    ASSERT_EQ(Beams().size(), 2u);
    EXPECT_EQ(Beams()[1]->_target.get(), second);
}

TEST_F(FrameworkLaserTest, TheBeamSpansFromGunToTargetAndFades) {
    // Tough enough to outlive the beam, and at (3, 4) so that the distance is a round 5.
    S::LaserTarget* target = Marked<S::LaserTarget>("T", 10000, {3, 4, 0});
    S::LaserSpawner* gun = Gun();
    gun->ttl = 1;
    gun->size = 0.5f;
    gun->orderInLayer = 7;
    fw.Step();
    ASSERT_EQ(Beams().size(), 1u);
    S::Laser* laser = Beams()[0];
    // With the frame above this makes 30 of 60, so alpha should be near 0.5. The tolerance of 0.02
    // covers one frame of fading, 1/60.
    fw.Step(29);  // half its life
    engine::SpriteRenderer* beam = laser->beam.get();
    // atan2(4, 3) is about 53.13 degrees, measured from plus x, along which the unrotated sprite
    // lies.
    EXPECT_NEAR(beam->transform()->localEulerAngles().z, std::atan2(4.f, 3.f) * engine::kRad2Deg, 1e-3);
    EXPECT_NEAR(beam->transform()->localScale().x, 5.f / 2, 1e-4) << "5 units over a 2-unit sprite";
    EXPECT_FLOAT_EQ(beam->transform()->localScale().y, 0.5f);
    EXPECT_EQ(beam->sortingOrder, 7);
    // The glow is drawn one order above the beam, so it covers the beam's end.
    EXPECT_EQ(laser->sourceGlow->sortingOrder, 8);
    EXPECT_NEAR(beam->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(beam->color.r, 1);
    EXPECT_EQ(laser->targetGlow->color.r, 1);
    EXPECT_EQ(laser->targetGlow->color.g, 0) << "a glow keeps its own colour, taking the alpha";
    EXPECT_NEAR(laser->targetGlow->color.a, 0.5f, 0.02f);

    // Both ends move while the beam is alive, which shows that their positions are read again
    // during its life and not fixed at firing.
    target->transform()->SetPosition({0, -2, 0});
    gun->transform()->SetPosition({1, 1, 0});
    fw.Step();
    EXPECT_NEAR(laser->targetGlow->transform()->position().y, -2, 1e-4) << "follows the target";
    EXPECT_NEAR(laser->sourceGlow->transform()->position().x, 1, 1e-4) << "follows the gun";
    EXPECT_NEAR(laser->transform()->GetChild(0)->position().y, 1, 1e-4);
}

TEST_F(FrameworkLaserTest, DamageIsDealtOnceAtExpiryAndAKillCreditsTheGunsPlayer) {
    struct Case {
        int integrity;
        int playerIndex;
        bool destroyed;
        int credited;
    };
    // A beam takes 1000 integrity: 300 is destroyed, while 1500 survives with 500 and earns
    // nothing. Player index -1 stands for no player, so that kill credits nobody.
    const Case cases[] = {{300, 0, true, 50}, {300, -1, true, 0}, {1500, 0, false, 0}};
    for (const Case& c : cases) {
        // Player data is static; without this the 50 points of the first case would show up in the
        // later ones.
        F::PlayerData::_data.clear();
        S::LaserTarget* t = Marked<S::LaserTarget>("T", c.integrity, {0, 2, 0}, 50);
        // The reference turns null once the object is destroyed, whereas t would dangle. That is
        // why t is used below only after target has been tested.
        Ref<GameObject> target = t->gameObject();
        S::LaserSpawner* gun = Gun();
        gun->playerIndex = c.playerIndex;
        gun->timer.counter = 1;
        fw.Step();
        ASSERT_EQ(Beams().size(), 1u);
        EXPECT_EQ(Score(t)->structuralIntegrity(), c.integrity) << "nothing before expiry";
        // 0.25 s is 15 frames, on top of the one in which the gun fired.
        fw.Step(15);  // 0.25 s
        EXPECT_TRUE(Beams().empty()) << "the beam is gone after its ttl";
        EXPECT_EQ(!target, c.destroyed) << c.integrity;
        if (target) EXPECT_EQ(Score(t)->structuralIntegrity(), c.integrity - 1000);
        if (target) EXPECT_EQ(Score(t)->isTargeted(), nullptr) << "a survivor is unlocked";
        // Player data is looked up for a real index only; -1 has no entry to ask for.
        const int score = c.playerIndex >= 0 ? F::PlayerData::Get(c.playerIndex)->scoreboard : 0;
        EXPECT_EQ(score, c.credited) << c.integrity << " " << c.playerIndex;
        // A survivor and its gun are removed so that the next case starts with its own pair alone.
        if (target) engine::DestroyImmediate(target.get());
        engine::DestroyImmediate(gun->gameObject());
        fw.Step();
    }
}

TEST_F(FrameworkLaserTest, ATargetDestroyedMidBeamTakesTheBeamWithoutDamage) {
    S::LaserTarget* t = Marked<S::LaserTarget>("T", 300, {0, 2, 0}, 50);
    S::LaserSpawner* gun = Gun();
    gun->playerIndex = 0;
    // A life of 60 frames, so that the target is lost long before the damage would be due.
    gun->ttl = 1;
    fw.Step(5);
    ASSERT_EQ(Beams().size(), 1u);
    engine::Destroy(t->gameObject());
    // Two frames give the destruction time to take effect and the beam time to notice it.
    fw.Step(2);
    EXPECT_TRUE(engine::FindObjectsOfType<S::Laser>().empty()) << "the beam is removed";
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 0);
    // Runs past the moment the beam would have expired, to show that nothing is fired again.
    fw.Step(60);
    EXPECT_TRUE(engine::FindObjectsOfType<S::Laser>().empty());
}

TEST_F(FrameworkLaserTest, ALaserWithoutPrefabOrLaserComponentFiresNothing) {
    // A valid target is in reach of both guns, so the template is the one thing that can hold them
    // back.
    Marked<S::LaserTarget>("T", 10, {0, 2, 0});
    S::LaserSpawner* none = Gun();
    // Taken away after activation, so it is the attempt to fire that has to cope with the empty
    // reference.
    none->prefab.reset();
    S::LaserSpawner* bare = Gun();
    bare->prefab = GameObject::CreateDetached("Not a laser");
    fw.Step(10);
    EXPECT_TRUE(engine::FindObjectsOfType<S::Laser>().empty());
}

TEST_F(FrameworkLaserTest, TheNukeDestroysEveryEnabledNukeableWithoutPoints) {
    GameObject* killer = GameObject::Create("Ship");
    // A collision state of player 0 is present, so a score of 0 afterwards is not merely due to
    // there being no player to credit.
    killer->AddComponent<S::CollisionState>()->playerIndex = 0;
    std::vector<Ref<GameObject>> nuked;
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{0, 50, 0}, Vector3{-40, 0, 0}})
        nuked.emplace_back(Marked<S::Nukeable>("Near or far", 5, at, 50)->gameObject());
    S::Nukeable* off = Marked<S::Nukeable>("Marker off", 5, {}, 50);
    off->SetEnabled(false);
    GameObject* bare = GameObject::Create("No score base");
    bare->AddComponent<S::Nukeable>();
    // The three at the listed positions; the switched-off marker has left the list and the bare
    // one did not enter it.
    EXPECT_EQ(S::Nukeable::list.size(), 3u);

    S::Nukeable::Nuke();
    fw.Step();
    for (const auto& n : nuked) EXPECT_FALSE(n) << "off screen too";
    EXPECT_TRUE(off->gameObject()) << "a disabled marker is spared";
    EXPECT_TRUE(bare) << "an object without a score base is never nukeable";
    EXPECT_EQ(F::PlayerData::Get(0)->scoreboard, 0);
    // The nuke's victims are not counted as kills either.
    EXPECT_EQ(F::GameData::bodyCount, 0);
    S::Nukeable::list.clear();
    S::Nukeable::Nuke();  // an empty registry does nothing
}

}  // namespace
