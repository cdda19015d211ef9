// The beam ships on the real Play scene: when the beam exists, what it damages and
// scores, how it widens, and that it looks past the ship's own collider.

#include "game/ship/PlayScene.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "session/GameManager.h"
#include "ship/BeamLaser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using shiptest::Named;
using shiptest::PlayScene;

namespace {

// Indexes for SwitchPlane: 6 fires the plain beam, 7 the targeting beam and 0 ordinary bullets.
constexpr int kBeamShip = 6, kTargetingBeamShip = 7, kBulletShip = 0;

// Counts both kinds together, so a beam left over from the previous ship shows up as a second one.
size_t Beams() {
    return Named("Beam(Clone)").size() + Named("TargetingBeam(Clone)").size();
}

// A 1×1 target tagged "Enemy" (with Enemy) or "Astroid" (with a rock that stays put).
GameObject* Target(bool rock, Vector3 at, float health) {
    GameObject* go = GameObject::Create(rock ? "Rock" : "Foe");
    go->SetTag(rock ? "Astroid" : "Enemy");
    go->transform()->SetPosition(at);
    if (rock) {
        auto* a = go->AddComponent<Astroid>();
        a->speed = 0;
        a->health = health;
    } else {
        go->AddComponent<Enemy>()->enemyHealth = health;
    }
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 1};
    return go;
}

float Health(const GameObject* go) {
    // A target carries either an Enemy or an Astroid, so without the first the second must be
    // there.
    if (const auto* e = go->GetComponent<Enemy>()) return e->enemyHealth;
    return go->GetComponent<Astroid>()->health;
}

// The scene flying a beam ship, with the first frame's bullets of ship 0 cleared away.
class BeamRange : public PlayScene {
public:
    explicit BeamRange(int ship = kBeamShip) {
        Load();
        ClearBullets();
        guns().SwitchPlane(ship);
    }
    // Usable only after a frame has been stepped with a beam ship, since SwitchPlane does not
    // create the beam itself.
    engine::LineRenderer* line() { return guns().laserInstance->GetComponent<engine::LineRenderer>(); }
};

}  // namespace

TEST(BeamTest, TheBeamExistsExactlyWhileTheShipCanFireOneAndIsAlive) {
    BeamRange range;
    range.gw.Step();
    ASSERT_EQ(Named("Beam(Clone)").size(), 1u);
    // The reference turns false once its object is destroyed, so it can tell the same beam kept
    // for ten frames from one rebuilt each frame, which a count alone would not show.
    const Ref<GameObject> beam = range.guns().laserInstance;
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->transform()->parent(), range.player().transform());
    const Vector3 gun = range.guns().middleGun->transform()->position();
    EXPECT_NEAR(glm::length(beam->transform()->position() - gun), 0, 1e-5f) << "from the middle gun";
    EXPECT_NEAR(glm::length(beam->transform()->forward() - Vector3(0, 1, 0)), 0, 1e-5f) << "pointing up";
    range.gw.Step(10);
    EXPECT_TRUE(beam) << "kept, not made anew every frame";
    EXPECT_EQ(Beams(), 1u);

    GameManager::instance->PauseGame();
    range.gw.Step();
    // Pausing removes the beam instead of freezing it, and resuming makes a new one on the next
    // frame.
    EXPECT_EQ(Beams(), 0u) << "paused";
    range.gw.Step(5);
    EXPECT_EQ(Beams(), 0u);
    GameManager::instance->ResumeGame();
    range.gw.Step();
    EXPECT_EQ(Beams(), 1u) << "resumed";

    range.guns().SwitchPlane(kTargetingBeamShip);
    range.gw.Step();
    EXPECT_EQ(Named("Beam(Clone)").size(), 0u);
    EXPECT_EQ(Named("TargetingBeam(Clone)").size(), 1u) << "a beam ship's beam replaces the old one";

    range.guns().SwitchPlane(kBulletShip);
    range.gw.Step();
    EXPECT_EQ(Beams(), 0u) << "a bullet ship has no beam from the next frame on";
    range.guns().SwitchPlane(kBeamShip);
    range.gw.Step();
    EXPECT_EQ(Beams(), 1u);

    range.player().destroy();
    range.gw.Step();
    EXPECT_EQ(Beams(), 0u) << "an exploding ship has no beam";
}

TEST(BeamTest, ThirtyDamageASecondDestroysTenHealthInAboutAThirdOfASecondScoringEveryFrame) {
    for (bool rock : {false, true}) {
        BeamRange range;
        const Ref<GameObject> target(Target(rock, {0, 0, 0}, 10));
        // This frame only creates the beam and scores nothing; contact is counted from the next
        // one.
        range.gw.Step();   // the beam is made
        int contacts = 0;  // frames stepped, the destroying one included
        float last = 10;
        // The limit of 100 ends the loop if the target is never destroyed.
        while (target && contacts < 100) {
            range.gw.Step();
            ++contacts;
            if (!target) break;
            ASSERT_LT(Health(target.get()), last) << "damage in every frame of contact";
            last = Health(target.get());
            // The target is 1 high and centred at 0, so a beam from below meets its lower edge at
            // -0.5.
            EXPECT_NEAR(range.line()->GetPosition(1).y, -0.5f, 1e-3f) << "the line ends on the target";
        }
        // At 60 frames a second, 30 damage a second is 0.5 a frame, so 10 health lasts 20 frames.
        // Rounding in the frame times can leave a sliver of health for one more, hence 20 or 21.
        EXPECT_GE(contacts, 20) << (rock ? "rock" : "enemy");
        EXPECT_LE(contacts, 21) << (rock ? "rock" : "enemy");
        // The destroying frame counts as contact too: 20 frames give 10 * 20 + 20 = 220 points,
        // and 21 give 230.
        EXPECT_EQ(range.ui().currentScore(), 10 * contacts + 20) << "10 a frame and 20 for the kill";
        // The line is redrawn once a frame, so it reaches full length only in a frame that begins
        // without the target.
        range.gw.Step();
        const float top = PlayerController::instance->borders.maxY - 1;
        EXPECT_NEAR(range.line()->GetPosition(1).y, top, 1e-4f)
            << "nothing hit: the beam reaches 1 below the top";
    }
}

TEST(BeamTest, ABeamStoppedByAnythingElseChangesNothing) {
    BeamRange range;
    GameObject* foe = Target(false, {0, 3, 0}, 10);
    GameObject* crate = Target(false, {0, 0, 0}, 10);
    // The crate keeps its Enemy component and its health and differs only in the tag, so any
    // damage done in spite of the tag would show.
    crate->SetTag("Untagged");
    range.gw.Step();  // the beam is made
    range.gw.Step();
    const Vector3 end = range.line()->GetPosition(1);
    range.gw.Step(10);
    EXPECT_EQ(range.line()->GetPosition(1), end) << "the line keeps its last end";
    EXPECT_FLOAT_EQ(Health(foe), 10) << "the enemy behind the crate is not reached";
    EXPECT_FLOAT_EQ(Health(crate), 10);
    EXPECT_EQ(range.ui().currentScore(), 0);
    // Removes the crate at once instead of at the end of a frame, so the very next step can
    // already reach the enemy behind it.
    engine::DestroyImmediate(crate);
    range.gw.Step();
    EXPECT_LT(Health(foe), 10);
    // The enemy is centred at 3 and 1 high, so its lower edge is at 2.5.
    EXPECT_NEAR(range.line()->GetPosition(1).y, 2.5f, 1e-3f);
}

TEST(BeamTest, TheBeamsRayLooksPastTheShipsOwnCollider) {
    for (float gunY : {-1.f, 0.f}) {  // below the ship's centre, and at it
        PlayScene s;
        s.Load();
        s.ClearBullets();
        // From 1 below the centre the ray has to cross the ship's collider; from the centre it
        // starts inside it. Neither may stop the beam.
        s.guns().middleGun->transform()->SetLocalPosition({0, gunY, 0});
        s.guns().SwitchPlane(kBeamShip);
        // Six frames take off at most 6 * 0.5 = 3 health, so with 100 the enemy survives to be
        // read.
        GameObject* foe = Target(false, {0, 0, 0}, 100);
        s.gw.Step(6);
        EXPECT_LT(Health(foe), 100) << "the beam from " << gunY << " reaches the enemy through the ship";
    }
}

TEST(BeamTest, AWideningAddsThreeHundredthsUpToAboutPointNineForEveryLaterBeam) {
    BeamRange range;
    // The width is static and shared by all beams, so it is set to the start value here and again
    // at the end to keep other tests from inheriting it.
    BeamLaser::widthMultiplier = BeamLaser::kStartWidth;
    range.gw.Step();
    auto* beam = range.guns().laserInstance->GetComponent<BeamLaser>();
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(range.line()->widthMultiplier, 0.3f);
    engine::LogCapture log;
    // 0.3 + 20 * 0.03 is about 0.9.
    for (int i = 0; i < 20; ++i) beam->increaseLaserWidth();
    EXPECT_NEAR(BeamLaser::widthMultiplier, 0.9f, 1e-4f);
    // The rounded sum still lets one more step through, so the width settles at 0.93 and not at
    // 0.9.
    beam->increaseLaserWidth();
    EXPECT_NEAR(BeamLaser::widthMultiplier, 0.93f, 1e-4f) << "21 widenings";
    for (int i = 0; i < 5; ++i) beam->increaseLaserWidth();
    EXPECT_NEAR(BeamLaser::widthMultiplier, 0.93f, 1e-4f) << "then it stays";
    EXPECT_FLOAT_EQ(range.line()->widthMultiplier, BeamLaser::widthMultiplier);
    // 20 + 1 + 5 calls: the five that no longer widen the beam are logged as well.
    EXPECT_EQ(log.Count("width increase"), 26);

    range.guns().SwitchPlane(kTargetingBeamShip);
    // The new ship's beam is a different object and takes its width from the shared value when it
    // is made.
    range.gw.Step();
    EXPECT_FLOAT_EQ(range.line()->widthMultiplier, BeamLaser::widthMultiplier) << "a new beam is as wide";
    BeamLaser::widthMultiplier = BeamLaser::kStartWidth;
}
