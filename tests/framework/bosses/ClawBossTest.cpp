// The claw boss by what it shows and where it is, frame by frame: idle loops of all but the
// last sprite, the clench, a punch out to punchingRange and the pull-back to local x 0, the
// opening, the sway (only while not punching), its gun fired only while idle; animation
// lengths; and a claw without gun, renderer or ship that warns and still goes round.

#include "framework/bosses/BossWorld.h"

#include "framework/bosses/ClawBoss.h"
#include "framework/salvex/framework/BulletSpawnerBase.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace W = Quarnel::Wyrmfleet;
namespace S = Quarnel::Salvex::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// A gun that counts the times it is asked to fire.
class CountingGun : public S::BulletSpawnerBase {
    SL_COMPONENT(CountingGun, S::BulletSpawnerBase)
public:
    int calls = 0;
    void UpdateSpawner() override {
        ++calls;
        S::BulletSpawnerBase::UpdateSpawner();
    }
};

}  // namespace

SL_REFLECT(CountingGun) {}

namespace {

struct Claw {
    W::ClawBoss* boss = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    CountingGun* gun = nullptr;
};

// A claw under an unrotated root, its parts added before it wakes.
Claw MakeClaw(const std::function<void(W::ClawBoss&)>& setUp, bool withGun = true, bool withRenderer = true) {
    GameObject* go = GameObject::Create("Claw");
    go->SetActive(false);
    Claw c;
    if (withRenderer) c.renderer = go->AddComponent<engine::SpriteRenderer>();
    if (withGun) c.gun = go->AddComponent<CountingGun>();
    c.boss = go->AddComponent<W::ClawBoss>();
    if (setUp) setUp(*c.boss);
    go->SetActive(true);
    return c;
}

int Shown(const Claw& c, const W::ClawBoss::Animation& a) {
    const auto it = std::find_if(a.sprites.begin(), a.sprites.end(),
                                 [&](const auto& s) { return s.get() == c.renderer->sprite.get(); });
    return it == a.sprites.end() ? -1 : static_cast<int>(it - a.sprites.begin());
}

TEST(ClawBossTest, IdleShowsAllButItsLastSpriteFiveTimesInOneAndAQuarterSecondsThenClenches) {
    test::BossWorld bw(0.05f);
    const Claw c = MakeClaw([](W::ClawBoss& b) {
        b.idle.sprites = test::MakeSprites(6);
        b.clench.sprites = test::MakeSprites(3);
    });
    for (int f = 0; f < 24; ++f) {
        bw.Step();
        ASSERT_EQ(Shown(c, c.boss->idle), f % 5) << "frame " << f;
        ASSERT_EQ(c.boss->_state, 0) << "frame " << f;
    }
    bw.Step();  // 1.25 seconds: the fifth loop ends and the clench starts in the same frame
    EXPECT_EQ(c.boss->_state, 1);
    EXPECT_EQ(Shown(c, c.boss->clench), 0);
    EXPECT_EQ(c.boss->_rotations, 0);
}

TEST(ClawBossTest, APunchReachesItsRangeInAboutNineTenthsOfASecondAndPullsBackToZeroWithoutSwaying) {
    test::BossWorld bw;
    bw.AddShip();
    const Claw c = MakeClaw([](W::ClawBoss& b) {
        b.rotations = 1;
        b.idle.sprites = test::MakeSprites(2);
        b.clench.sprites = test::MakeSprites(2);
        b.attack.sprites = test::MakeSprites(3);
        b.open.sprites = test::MakeSprites(3);  // two steps, so the opening shows for a frame or more
    });
    EXPECT_FALSE(c.gun->automatically) << "the claw fires its gun itself";

    std::vector<int> phases{0};
    int idleFrames = 0, punchFrames = 0;
    float xMax = 0, yAtPunch = 0, speedAtReturn = 0;
    for (int f = 0; f < 600 && phases.size() < 6; ++f) {
        if (c.boss->_state == 0) ++idleFrames;
        bw.Step();
        const int state = c.boss->_state;
        const Vector3 p = c.boss->transform()->localPosition();
        if (state != phases.back()) {
            phases.push_back(state);
            if (state == 2) yAtPunch = p.y;
            if (state == 4) speedAtReturn = c.boss->_speed;
        }
        if (state == 2) ++punchFrames;
        if (state == 2 || state == 3) ASSERT_FLOAT_EQ(p.y, yAtPunch) << "no sway while punching";
        xMax = std::max(xMax, p.x);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_FLOAT_EQ(c.boss->movementRange, 1.5f) << "the ship's right border 3.5 less 2";
    EXPECT_NEAR(punchFrames / 60.f, 0.9f, 1.5f / 60) << "reaching local x 10 from rest at 25 units/s²";
    EXPECT_GE(xMax, 10);
    EXPECT_LT(xMax, 10.5f);
    EXPECT_FLOAT_EQ(c.boss->transform()->localPosition().x, 0);
    EXPECT_GE(speedAtReturn, -1) << "back at 0 before the pull-back's speed falls below -1";
    EXPECT_EQ(c.gun->calls, idleFrames) << "the gun fires only while idle";

    // Back in idle the sway goes on from its phase: y = sin(_y) × range.
    bw.Step(10);
    EXPECT_NEAR(c.boss->transform()->localPosition().y,
                std::sin(c.boss->_y - c.boss->movementSpeed / 60.f) * 1.5f, 1e-4);
}

TEST(ClawBossTest, AnAnimationOfNSpritesEndsAfterNMinusOneStepsAndAtLeastOne) {
    struct Case {
        int sprites;
        int steps;
    };
    for (const Case k : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{6, 5}}) {
        test::BossWorld bw(0.05f);
        const Claw c = MakeClaw([&](W::ClawBoss& b) {
            b._state = 1;
            b.clench.sprites = test::MakeSprites(k.sprites);
        });
        int steps = 0;
        while (c.boss->_state == 1 && steps < 20) {
            bw.Step();
            ++steps;
        }
        EXPECT_EQ(steps, k.steps) << k.sprites << " sprites";
    }
}

TEST(ClawBossTest, AClawWithNoGunRendererOrShipWarnsOnceEachAndStillGoesRound) {
    test::BossWorld bw;
    engine::LogCapture log;
    const Claw c = MakeClaw([](W::ClawBoss& b) { b.rotations = 1; }, false, false);
    EXPECT_TRUE(log.Contains("ClawBoss 'Claw': there is no bullet spawner", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("ClawBoss 'Claw': there is no sprite renderer", engine::LogLevel::Warning));
    std::vector<int> phases{0};
    for (int f = 0; f < 600; ++f) {
        bw.Step();
        if (c.boss->_state != phases.back()) phases.push_back(c.boss->_state);
    }
    EXPECT_TRUE(log.Contains("ClawBoss 'Claw': there is no ship controller", engine::LogLevel::Warning));
    EXPECT_EQ(log.Count("ClawBoss 'Claw'"), 3);
    EXPECT_FLOAT_EQ(c.boss->movementRange, 1) << "the sway keeps its own range";
    // An empty opening ends at its first step, which may come in the pull-back's last frame.
    ASSERT_GE(phases.size(), 5u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(phases[4] == 4 ? phases.at(5) : phases[4], 0);
}

}  // namespace
