// The four pick-ups (the real templates) on the real Play scene: what each does to the
// ship, who can collect them, and where they vanish.

#include "game/ship/PlayScene.h"

#include "enemies/PowerUps.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ship/BeamLaser.h"
#include "ship/FighterJet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using shiptest::PlayScene;

namespace {

constexpr const char* kFire = "@templates/powerups/power_fire";
constexpr const char* kHealth = "@templates/powerups/power_health";
constexpr const char* kShield = "@templates/powerups/power_shield";
constexpr const char* kChanger = "@templates/powerups/ship_changer";

// The scene flying `ship`; pick-ups dropped on the ship are taken at the next physics step.
class Drops : public PlayScene {
public:
    // The extra step lets the newly chosen ship settle before a test reads its guns, beam or
    // position.
    explicit Drops(int ship = 0) {
        Load();
        guns().SwitchPlane(ship);
        gw.Step();
    }
    // Drops a pick-up on the ship, lets it be taken, and tells whether it is gone.
    bool Take(const char* pickUp) {
        // The Ref turns false when the pick-up is destroyed, which is how the caller learns that
        // it was taken. The 0.1 s are about six frames, room for a physics step.
        const Ref<GameObject> p(gw.Spawn(pickUp, shipPosition()));
        gw.Run(0.1f);
        return !p;
    }
};

}  // namespace

TEST(PowerUpsTest, FirePowerAddsALevelUpToTheShipsLimitAndWidensABeam) {
    struct Case {
        int ship, before, after;
        bool beam;
    };
    // The limit depends on the ship: 4 for ship 0, at least 5 for ship 1 and 3 for ship 6, the one
    // with a beam. The last case is at its limit, so the level stays at 3 while the beam still
    // widens.
    const std::vector<Case> cases = {
        {0, 1, 2, false}, {0, 4, 4, false}, {1, 4, 5, false}, {6, 2, 3, true}, {6, 3, 3, true}};
    for (const Case& c : cases) {
        Drops d(c.ship);
        d.guns().firePower = c.before;
        // The width is static and outlives the scene, so without this the second beam case would
        // start from the 0.33 left by the first.
        BeamLaser::widthMultiplier = BeamLaser::kStartWidth;
        ASSERT_EQ(static_cast<bool>(d.guns().laserInstance), c.beam);
        const std::string what = "ship " + std::to_string(c.ship) + " at " + std::to_string(c.before);
        EXPECT_TRUE(d.Take(kFire)) << what;
        EXPECT_EQ(d.guns().firePower, c.after) << what;
        EXPECT_NEAR(BeamLaser::widthMultiplier, c.beam ? 0.33f : 0.3f, 1e-5f) << what;
    }
    // Puts the shared width back for the tests that run after this one.
    BeamLaser::widthMultiplier = BeamLaser::kStartWidth;
}

TEST(PowerUpsTest, HealthAddsOneBelowThreeAndAShieldRaisesTheShield) {
    // 2.5 becomes 3.5: the test is whether health is below 3, and the result is not capped at 3.
    // At 3 the pick-up is used up without effect.
    for (float health : {2.f, 2.5f, 3.f}) {
        Drops d;
        d.player().playerHealth = health;
        EXPECT_TRUE(d.Take(kHealth));
        EXPECT_FLOAT_EQ(d.player().playerHealth, health < 3 ? health + 1 : health) << "at " << health;
        EXPECT_FALSE(d.player().isShielded());
    }
    Drops d;
    EXPECT_TRUE(d.Take(kShield));
    EXPECT_TRUE(d.player().isShielded());
    EXPECT_TRUE(d.player().shield->activeSelf());
    EXPECT_FLOAT_EQ(d.player().playerHealth, 3);
}

TEST(PowerUpsTest, AShipChangerOffersAnotherShipShowsItAndSwitchesToIt) {
    for (int ship : {0, 3, 6, 8}) {
        Drops d(ship);
        // Captures from before the spawn, so the line logged when the changer picks its plane is
        // not missed.
        engine::LogCapture log;
        // Spawned away from the ship, so that the offer can be inspected before anything is taken.
        GameObject* changer = d.gw.Spawn(kChanger, {2, 4, 0});
        d.gw.Step();
        const auto* p = changer->GetComponent<PowerUps>();
        // Copied now, because the changer is destroyed when taken and its component can no longer
        // be asked.
        const int offered = p->randomPlane();
        const std::string what = "flying " + std::to_string(ship) + ", offered " + std::to_string(offered);
        EXPECT_NE(offered, ship) << what;
        EXPECT_TRUE(log.Contains("random plane " + std::to_string(offered))) << what;
        const auto* picture =
            changer->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
        // The offered number is also the index into JetSprites, and the picture sits on the
        // changer's first child.
        EXPECT_EQ(picture->sprite.path, p->JetSprites[offered].path) << what;
        EXPECT_EQ(d.guns().fireType, ship) << "nothing changes before it is taken: " << what;

        const Ref<GameObject> ref(changer);
        changer->transform()->SetPosition(d.shipPosition());
        d.gw.Run(0.1f);
        EXPECT_FALSE(ref) << what;
        EXPECT_EQ(d.guns().fireType, offered) << what;
        // Checks the jet object itself, since fireType alone could change while the old jet stayed
        // in place.
        EXPECT_EQ(d.guns().currentJet->GetComponent<FighterJet>()->ID, offered) << what;
    }
}

TEST(PowerUpsTest, OnlyTheShipCollects) {
    Drops d;
    d.StopGuns();
    for (const char* tag : {"Enemy", "Untagged", "Astroid"}) {
        GameObject* other = GameObject::Create("Other");
        other->SetTag(tag);
        other->transform()->SetPosition({2, 2, 0});
        auto* c = other->AddComponent<engine::CircleCollider2D>();
        c->isTrigger = true;
        c->radius = 1;
        GameObject* p = d.gw.Spawn(kFire, {2, 2, 0});
        // Without its fall the pick-up stays at the centre of the other object's circle for the
        // whole run, so the two surely overlap.
        p->GetComponent<PowerUps>()->movingSpeed = 0;
        const Ref<GameObject> ref(p);
        d.gw.Run(0.2f);
        EXPECT_TRUE(ref) << "touching " << tag;
        EXPECT_EQ(d.guns().firePower, 1) << "touching " << tag;
        // Both are removed at once, so the next tag starts at an empty spot.
        engine::DestroyImmediate(other);
        engine::DestroyImmediate(p);
    }
}

TEST(PowerUpsTest, APickUpFallsAtItsSpeedAndVanishesBelowTheShipsArea) {
    Drops d;
    GameObject* p = d.gw.Spawn(kHealth, {2, 0, 0});
    const Ref<GameObject> ref(p);
    // Below 3, so an accidental pick-up would raise it to 2 and fail the last check.
    d.player().playerHealth = 1;
    d.gw.Run(1);
    EXPECT_NEAR(p->transform()->position().y, -2, 1e-3f) << "2 units a second";
    // At 2 units a second a frame is about 0.033: the first step leads to −6.983, the second to
    // −7.017.
    p->transform()->SetPosition({2, -6.95f, 0});
    d.gw.Step();
    EXPECT_TRUE(ref) << "at y −6.98";
    d.gw.Step();
    EXPECT_FALSE(ref) << "below y −7";
    EXPECT_FLOAT_EQ(d.player().playerHealth, 1) << "without effect";
}
