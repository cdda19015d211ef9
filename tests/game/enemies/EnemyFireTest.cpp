// Enemy guns: the shot-chance mapping, the three shot kinds from the real bullet
// templates, and when a gun stays silent.

#include "game/enemies/EnemyField.h"

#include "enemies/EnemyFire.h"
#include "ship/Laser.h"
#include "ship/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using enemytest::EnemyField;
using enemytest::Named;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The field with a ship (tag "Player") at (0, −5) and a gun whose muzzle sits half a
// unit below its object.
class Range : public EnemyField {
public:
    // The EnemyField base is built first, so the camera, borders, HUD and level exist before the
    // ship takes its first step.
    Range() {
        GameObject* ship = GameObject::Create("Ship");
        ship->SetTag("Player");
        ship->transform()->SetPosition({0, -5, 0});
        player = ship->AddComponent<Player>();
        gw.Step();  // the ship is alive
    }
    // With a null bullet the gun has no enemyLaser: enough for the shot-chance test, while the
    // share test puts in its own template. The object is switched on last, after the muzzle and
    // fields are set. At the default position the muzzle is at (0, 2.5, 0).
    EnemyFire* Gun(const char* bullet, int fireType, Vector3 at = {0, 3, 0}) {
        GameObject* go = GameObject::Create("Gunner");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        GameObject* muzzle = GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(go->transform(), false);
        muzzle->transform()->SetLocalPosition({0, -0.5f, 0});
        auto* gun = go->AddComponent<EnemyFire>();
        gun->middleGun = Ref<GameObject>(muzzle);
        gun->fireType = fireType;
        if (bullet) gun->enemyLaser = Ref<GameObject>(Template(bullet));
        go->SetActive(true);
        return gun;
    }
    // Loads a real bullet by its reference, unlike enemytest::Template, which makes a bare object
    // with just a name.
    GameObject* Template(const char* reference) {
        engine::DataReport r;
        return engine::TemplateStore::Get().Load(reference, r);
    }

    Player* player = nullptr;
};

constexpr const char* kAimed = "@templates/bullets/enemy_bullet_aimed";
constexpr const char* kSpread = "@templates/bullets/enemy_bullet_spread";
constexpr const char* kStraight = "@templates/bullets/enemy_bullet_straight";

// Folds the angle into −180 to 180, so that a small turn the other way reads as −14 and not as
// 346. The smallest and largest spread angles could not be compared otherwise.
float ZAngle(const GameObject* go) {
    const float z = engine::EulerFromQuaternion(go->transform()->rotation()).z;
    return z > 180 ? z - 360 : z;
}

}  // namespace

TEST(EnemyFireTest, TheDesignersShotChanceBecomesTenFiveOrThreePercent) {
    Range r;
    struct Case {
        int designer, percent;
    };
    // The values sit on both sides of each border: 25 and up give 10, 15 to 24 give 5, and
    // anything lower, negatives included, gives 3.
    const std::vector<Case> cases = {{25, 10}, {100, 10}, {24, 5}, {20, 5},
                                     {15, 5},  {14, 3},   {0, 3},  {-5, 3}};
    for (const Case& c : cases) {
        EnemyFire* gun = r.Gun(nullptr, 1);
        gun->shotChance = c.designer;
        // The mapping happens in the gun's first step, so the designer's value has to be set
        // before it.
        r.gw.Step();
        EXPECT_EQ(gun->shotChance, c.percent) << "designer value " << c.designer;
    }
}

TEST(EnemyFireTest, AGunFiresOnItsShareOfAttempts) {
    constexpr int kAttempts = 10000;
    struct Case {
        int designer;
        double percent;
    };
    for (const Case& c : std::vector<Case>{{25, 10}, {20, 5}, {14, 3}}) {
        Range r;
        EnemyFire* gun = r.Gun(nullptr, 1);
        gun->enemyLaser = Ref<GameObject>(enemytest::Template("Pellet"));
        gun->shotChance = c.designer;
        gun->fireRate = 0.001f;  // the test makes every attempt itself
        r.gw.Step();
        for (int i = 0; i < kAttempts; ++i) gun->ActivateShooting();
        // No step runs between the attempts, so no pellet can move or vanish before the count, and
        // each shot is still in the scene.
        const double shots = static_cast<double>(Named("Pellet(Clone)").size());
        // Four standard deviations: the three shares stay well apart.
        const double p = c.percent / 100, expected = kAttempts * p;
        // For 10 percent, 1000 shots are expected with a standard deviation of 30, which allows
        // 880 to 1120. For 5 percent the range is about 413 to 587, for 3 percent about 232 to
        // 368, so no two ranges overlap.
        EXPECT_NEAR(shots, expected, 4 * std::sqrt(expected * (1 - p))) << "designer value " << c.designer;
    }
}

TEST(EnemyFireTest, AimedShotsFlyStraightAtTheShipAndKeepTheirPower) {
    Range r;
    EnemyFire* gun = r.Gun(kAimed, 3);
    // A power other than 1, because the spread and straight shots reset it to 1; 3 surviving on
    // the bullet shows that aimed shots leave it alone.
    gun->enemyLaser->GetComponent<Laser>()->laserPower = 3;
    const Vector3 muzzle = gun->middleGun->transform()->position();
    // The muzzle is at y 2.5, so these positions cover a ship below, above and exactly level with
    // it, on both sides. An angle formula that is right only for ships below would fail.
    for (Vector3 ship : {Vector3(0, -5, 0), Vector3(3, -4, 0), Vector3(-2, 0, 0), Vector3(4, 2.5f, 0),
                         Vector3(1, 6, 0), Vector3(-3, 2.5f, 0)}) {
        // Removed at once, with no step in between, so the lookup after the shot finds just the
        // new bullet.
        for (GameObject* b : Named("EnemyBullet_aimed(Clone)")) engine::DestroyImmediate(b);
        r.player->transform()->SetPosition(ship);
        gun->FireLaser();
        const auto shots = Named("EnemyBullet_aimed(Clone)");
        const std::string what = "ship at " + std::to_string(ship.x) + "," + std::to_string(ship.y);
        ASSERT_EQ(shots.size(), 1u) << what;
        const GameObject* b = shots[0];
        EXPECT_NEAR(glm::length(b->transform()->position() - muzzle), 0, 1e-5f) << what;
        // The bullet's own down axis is its flight direction. For the ship at (0, −5) straight
        // below the muzzle it has to be (0, −1).
        const Vector3 down = -b->transform()->up();
        EXPECT_NEAR(glm::length(down - glm::normalize(ship - muzzle)), 0, 1e-4f)
            << "flies at the ship: " << what;
        const float expected = std::remainder(EnemyFire::AimAngle(muzzle, ship), 360.f);
        // The difference is folded once more, since two nearly equal directions can lie on either
        // side of the ±180 seam: 179.9999 and −179.9999 differ by 0.0002 degrees, not by almost
        // 360.
        EXPECT_NEAR(std::remainder(ZAngle(b) - expected, 360.f), 0, 1e-3f) << what;
        EXPECT_FLOAT_EQ(b->GetComponent<Laser>()->laserPower, 3) << "the template's own power: " << what;
    }
}

TEST(EnemyFireTest, SpreadShotsTurnUpToFourteenDegreesAndStraightShotsGoDown) {
    Range r;
    struct Case {
        const char* bullet;
        int fireType;
        int minAngle, maxAngle;
    };
    for (const Case& c : std::vector<Case>{{kSpread, 2, -14, 14}, {kStraight, 1, 0, 0}}) {
        EnemyFire* gun = r.Gun(c.bullet, c.fireType);
        Laser* tmpl = gun->enemyLaser->GetComponent<Laser>();
        // Starts away from 1, so that reading 1 afterwards proves that firing wrote it, on the
        // template as well as on the shots.
        tmpl->laserPower = 3;
        // FireLaser is called directly, so the shot chance plays no part and 300 calls make 300
        // bullets. Over the 29 whole degrees from −14 to 14 that is about ten per angle, enough to
        // meet both ends.
        for (int i = 0; i < 300; ++i) gun->FireLaser();
        EXPECT_FLOAT_EQ(tmpl->laserPower, 1) << c.bullet;
        const std::string name = gun->enemyLaser->name() + "(Clone)";
        const auto shots = Named(name);
        ASSERT_EQ(shots.size(), 300u) << c.bullet;
        int lo = 99, hi = -99;
        for (const GameObject* b : shots) {
            const float a = ZAngle(b);
            EXPECT_NEAR(a, std::round(a), 1e-3f) << "whole degrees";
            lo = std::min(lo, static_cast<int>(std::round(a)));
            hi = std::max(hi, static_cast<int>(std::round(a)));
            EXPECT_FLOAT_EQ(b->GetComponent<Laser>()->laserPower, 1);
        }
        EXPECT_EQ(lo, c.minAngle) << c.bullet;
        EXPECT_EQ(hi, c.maxAngle) << c.bullet;
        // The straight shots have to be gone before the next loop, which expects to find none of
        // them.
        for (GameObject* b : shots) engine::DestroyImmediate(b);
    }
    for (int other : {0, 4, -1}) {
        r.Gun(kStraight, other)->FireLaser();
        EXPECT_TRUE(Named("EnemyBullet_straight(Clone)").empty()) << "fire type " << other;
    }
}

TEST(EnemyFireTest, GunsAreSilentWhileTheShipIsNotAliveOrTheyAreOutOfView) {
    struct Case {
        Vector3 at;
        bool alive;
        bool fires;
    };
    // The gun's own position decides, not its muzzle half a unit lower: at y 8.2 the muzzle is at
    // 7.7 and the gun is silent, at y −7.9 it is at −8.4 and the gun fires. Sideways the limit
    // lies between 4.4 and 4.6.
    const std::vector<Case> cases = {
        {{0, 3, 0}, true, true},         {{0, 3, 0}, false, false},    {{0, 7.9f, 0}, true, true},
        {{0, 8.2f, 0}, true, false},     {{0, -8.2f, 0}, true, false}, {{4.6f, 0, 0}, true, false},
        {{-4.4f, -7.9f, 0}, true, true},
    };
    for (const Case& c : cases) {
        Range r;
        EnemyFire* gun = r.Gun(kStraight, 1, c.at);
        gun->fireRate = 60;
        // The highest share, 10 percent, together with the high fire rate makes it very unlikely
        // that a gun allowed to fire stays silent by chance.
        gun->shotChance = 25;
        r.player->isPlayerAlive = c.alive;
        const bool fired = shiptest::MadeDuring(r.gw, "EnemyBullet_straight(Clone)", 5) > 0;
        EXPECT_EQ(fired, c.fires) << "gun at " << c.at.x << "," << c.at.y << " ship alive " << c.alive;
    }
}
