// Enemy steering, by where the enemy is after a few frames: cruisers kick towards the
// target, homing missiles turn at a limited rate after their intro, magnets pull in
// range in whole steps, tailers close in at a constant speed; and without a player.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/EnemyAI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;
using Mode = S::EnemyAI::Mode;

namespace {

// The object stays inactive while the component is added and configured, so activation sees the
// final mode and settings. The homing test depends on this: it reads values worked out from those
// settings straight after this returns, before a frame has run.
S::EnemyAI* Enemy(Mode mode, Vector3 at, const std::function<void(S::EnemyAI&)>& setUp = nullptr) {
    GameObject* go = GameObject::Create("Enemy");
    go->transform()->SetPosition(at);
    go->SetActive(false);
    auto* ai = go->AddComponent<S::EnemyAI>();
    ai->mode = mode;
    if (setUp) setUp(*ai);
    go->SetActive(true);
    return ai;
}

// PlayersGroup is added here because most tests leave the enemy's target unset and expect it to
// find this object by itself.
GameObject* Player(Vector3 at) {
    GameObject* go = GameObject::Create("Player");
    go->transform()->SetPosition(at);
    go->AddComponent<F::PlayersGroup>();
    return go;
}

Vector3 Position(const S::EnemyAI* ai) {
    return ai->transform()->position();
}

class EnemyAITest : public ::testing::Test {
protected:
    test::FrameworkWorld fw;
};

TEST_F(EnemyAITest, ACruiserKicksTowardsThePlayerAndDriftsWithPerFrameDecay) {
    Player({10, 0, 0});
    auto* ai = Enemy(Mode::Cruiser, {0, 0, 0}, [](S::EnemyAI& e) {
        e.cruiserSettings.minSpeed = 3;
        // The expected 3/60 in the first frame holds only because the upper bound of 4 is not
        // drawn.
        e.cruiserSettings.maxSpeed = 4;  // every kick 3 units per second
        // Equal bounds take the chance out of the interval, and 10 is long enough that no second
        // kick falls within the 60 frames measured.
        e.cruiserSettings.minReflex = e.cruiserSettings.maxReflex = 10;
    });
    fw.Step();
    EXPECT_NEAR(Position(ai).x, 3.f / 60, 1e-4) << "the first kick comes in the first frame";
    fw.Step(59);
    // x = 3/60 × (1 + 0.99 + ... + 0.99^59)
    const float expected = 3.f / 60 * (1 - std::pow(0.99f, 60.f)) / 0.01f;
    // The 60 terms add up to (1 - 0.99^60) / 0.01, about 45.3, so the cruiser is about 2.26 units
    // along and still well short of the player at 10.
    EXPECT_NEAR(Position(ai).x, expected, 1e-3);
    EXPECT_NEAR(Position(ai).y, 0, 1e-4);
}

TEST_F(EnemyAITest, AHomingMissileFliesItsIntroStraightThenTurnsAtItsRate) {
    Player({0, 10, 0});
    auto* ai = Enemy(Mode::HomingMissile, {0, 0, 0}, [](S::EnemyAI& e) {
        e.homingMissileSettings.intro = 1;
        e.homingMissileSettings.introSpeed = 16;
        e.homingMissileSettings.speed = 8;
        e.homingMissileSettings.rotationSpeed = 90;
    });
    // No frame has run yet: activation alone has replaced the cruising speed by introSpeed and
    // derived the friction that brings it back, (16 - 8) / 1 = 8.
    EXPECT_FLOAT_EQ(ai->homingMissileSettings.speed, 16);
    EXPECT_FLOAT_EQ(ai->homingMissileSettings.friction, 8);
    fw.Step(30);
    EXPECT_NEAR(Position(ai).y, 0, 1e-4) << "no turning during the intro";
    // 16 - 8 × 0.5 s = 12.
    EXPECT_NEAR(ai->homingMissileSettings.speed, 12, 1e-3) << "slowing by 8 per second";
    // One frame more than the remaining half second, so rounding in the countdown cannot leave a
    // sliver of intro.
    fw.Step(31);
    EXPECT_FLOAT_EQ(ai->homingMissileSettings.intro, 0);
    fw.Step(30);
    // Half a second at 90 degrees per second: 45 degrees towards the player above.
    EXPECT_NEAR(ai->transform()->eulerAngles().z, 45, 1.0);
    // Another 120 frames allow up to 180 degrees of turning, ample to come round to the player.
    fw.Step(120);
    const Vector3 toPlayer = Vector3(0, 10, 0) - Position(ai);
    const float off =
        ai->transform()->eulerAngles().z - std::atan2(toPlayer.y, toPlayer.x) * engine::kRad2Deg;
    // One angle may differ from the other by a full turn, so remainder folds the difference into
    // -180 to 180. The tolerance is just above one frame's turn, 90 / 60 = 1.5.
    EXPECT_NEAR(std::remainder(off, 360.f), 0, 1.6f)
        << "it turns at most 1.5 degrees a frame, nose on the target";
}

TEST_F(EnemyAITest, AMagnetIsPulledInWholeStepsOnlyWithinRange) {
    struct Case {
        float gap;
        float pull;  // f, the whole part of range / axis distance
    };
    // The cases fit a range of 3: 3/4 gives 0, 3/3 gives 1, 3/2.5 = 1.2 is cut to 1, and 3/1 gives
    // 3.
    for (const Case& c : std::vector<Case>{{4, 0}, {3, 1}, {2.5f, 1}, {1, 3}}) {
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({c.gap, 0, 0});
        auto* ai = Enemy(Mode::Magnet, {0, 0, 0}, [&](S::EnemyAI& e) {
            e.target = target;
            // Without friction the speed after one frame is the bare pull.
            e.magnetSettings.friction = 0;
        });
        fw.Step();
        // The pull acts as an acceleration of 5 per step, so a gap of 1 gives 5/60 × 3 = 0.25
        // units per second, and the position moves by a further 1/60 of that.
        EXPECT_NEAR(ai->magnetSettings._speed.x, 5.f / 60 * c.pull, 1e-5) << c.gap;
        EXPECT_NEAR(Position(ai).x, 5.f / 60 * c.pull / 60, 1e-6) << c.gap;
        engine::DestroyImmediate(ai->gameObject());
        engine::DestroyImmediate(target);
    }
}

TEST_F(EnemyAITest, GlobalPolarityTurnsEveryMagnetAway) {
    Player({2, 0, 0});
    // The polarity is a static, set on the class before the magnet exists. The player at 2 is in
    // range, so the usual polarity would move the magnet towards plus x.
    S::EnemyAI::MagnetSettings::globalPolarity = -1;
    auto* ai = Enemy(Mode::Magnet, {0, 0, 0});
    fw.Step(10);
    EXPECT_LT(Position(ai).x, 0);
}

TEST_F(EnemyAITest, ATailerClosesInAtItsSpeedAndLandsExactlyOnTheTarget) {
    Player({3, 4, 0});
    auto* ai = Enemy(Mode::Tailer, {0, 0, 0}, [](S::EnemyAI& e) { e.tailerSettings.speed = 6; });
    fw.Step(30);
    // The target is 5 away and half a second at 6 covers 3, so the tailer has done 3/5 of (3, 4).
    EXPECT_NEAR(Position(ai).x, 1.8f, 1e-4);
    EXPECT_NEAR(Position(ai).y, 2.4f, 1e-4);
    auto* close = Enemy(Mode::Tailer, {3.01f, 4, 0});
    fw.Step();
    // The gap of 0.01 is shorter than one frame's move, so the step has to be cut off at the
    // target. Hence the exact comparison.
    EXPECT_EQ(Position(close), Vector3(3, 4, 0));
}

TEST_F(EnemyAITest, WithoutAPlayerMagnetsAndTailersStayAndMissilesHeadForPlusX) {
    auto* magnet = Enemy(Mode::Magnet, {1, 1, 0});
    auto* tailer = Enemy(Mode::Tailer, {2, 2, 0});
    auto* missile = Enemy(Mode::HomingMissile, {0, 0, 0});
    // Starting at 90 degrees makes the final 0 a proof of turning, not of standing still.
    missile->transform()->SetRotation(engine::QuaternionFromEuler({0, 0, 90}));
    auto* cruiser = Enemy(Mode::Cruiser, {0, 0, 0});
    fw.Step(60);
    EXPECT_EQ(Position(magnet), Vector3(1, 1, 0));
    EXPECT_EQ(Position(tailer), Vector3(2, 2, 0));
    EXPECT_NEAR(missile->transform()->eulerAngles().z, 0, 1e-2);
    EXPECT_GT(Position(missile).x, 1);
    // The direction is random, so the distance from the start is checked and not an axis.
    EXPECT_GT(glm::length(Position(cruiser)), 0.1f) << "a cruiser kicks in random directions";
}

}  // namespace
