// The framework's guns: aiming in each mode, volleys and rings, the speed text,
// ammunition through the timer, smart spawning and the bullets' friends.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/BulletBase.h"
#include "framework/salvex/framework/BulletSpawner.h"
#include "framework/salvex/framework/BulletSpawners.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/framework/Spawner360.h"
#include "framework/salvex/framework/Targetable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// A stored bullet template: a BulletBase, and a collision state for the friend rule.
GameObject* BulletTemplate(bool withBase = true) {
    GameObject* t = GameObject::CreateDetached("Bullet");
    // The tag is how Bullets() finds the copies. The template carries it too but is in no scene,
    // so it is not among them.
    t->SetTag("Bullet");
    if (withBase) t->AddComponent<S::BulletBase>();
    t->AddComponent<S::CollisionState>();
    return t;
}

std::vector<GameObject*> Bullets() {
    return GameObject::FindGameObjectsWithTag("Bullet");
}

// Needs a BulletBase on the bullet, which BulletTemplate adds by default.
Vector3 Velocity(GameObject* bullet) {
    return bullet->GetComponent<S::BulletBase>()->velocity;
}

// Hands the gun back inactive, so the caller can set mode, speed and ammunition before activation
// starts the timer. Until then it does not fire by itself.
template <class Gun>
Gun* MakeGun(GameObject* prefab, Vector3 at = {0, 0, 0}) {
    GameObject* go = GameObject::Create("Gun");
    go->transform()->SetPosition(at);
    // Must come before AddComponent; on an active object the gun would be enabled with its default
    // settings and no prefab.
    go->SetActive(false);
    auto* gun = go->AddComponent<Gun>();
    gun->prefab = prefab;
    return gun;
}

class BulletSpawnerTest : public ::testing::Test {
protected:
    test::FrameworkWorld fw;
};

TEST_F(BulletSpawnerTest, AmmunitionRunsOutAfterItsShotsEvenWithoutATarget) {
    auto* gun = MakeGun<S::BulletSpawner>(BulletTemplate());
    gun->timer.counter = 3;
    gun->timer.delay = 0.1f;
    gun->gameObject()->SetActive(true);
    // One second is far more than three shots at a delay of 0.1 need, so the ammunition is surely
    // spent.
    fw.Step(60);
    EXPECT_TRUE(Bullets().empty()) << "no player: nothing to aim at";
    // The timer counts a shot even when OnSpawn finds no target, so ammunition is not saved up for
    // a player who arrives later.
    EXPECT_EQ(gun->timer.counter, 0) << "the shots were still counted";
    EXPECT_TRUE(gun->timer.GetCounterZeroState());

    // PlayersGroup is what makes the object a player to aim at; its name plays no part.
    GameObject::Create("Player")->AddComponent<F::PlayersGroup>();
    gun->timer.counter = 3;
    fw.Step(60);
    EXPECT_EQ(Bullets().size(), 3u);
    EXPECT_TRUE(gun->timer.GetCounterZeroState());
    gun->timer.counter = 1;
    fw.Step(60);
    // The three earlier bullets are still in the scene, so one more shot makes 3 + 1 = 4.
    EXPECT_EQ(Bullets().size(), 4u) << "raising the counter fires again";
}

TEST_F(BulletSpawnerTest, EachModeAimsItsBullet) {
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 5, 0});
    player->AddComponent<F::PlayersGroup>();
    GameObject* near = GameObject::Create("Near");
    // Both targets lie on the x axis on opposite sides, 3 and 6 away, so the sign of the bullet's
    // velocity tells which one was chosen: the nearer.
    near->transform()->SetPosition({-3, 0, 0});
    near->AddComponent<S::CollisionState>();
    near->AddComponent<S::Targetable>();
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition({6, 0, 0});
    far->AddComponent<S::CollisionState>();
    far->AddComponent<S::Targetable>();

    struct Case {
        S::BulletSpawner::Mode mode;
        Vector3 velocity;
    };
    // At the default speed of 8, the first three modes give a velocity of length 8. PointInSpace
    // multiplies the offset itself, which is not normalized: a point 4 away gives 4 * 8 = 32, so
    // farther points mean faster bullets.
    const std::vector<Case> cases = {
        {S::BulletSpawner::Mode::TargetPlayer, {0, 8, 0}},
        {S::BulletSpawner::Mode::TargetEnemy, {-8, 0, 0}},
        {S::BulletSpawner::Mode::Direction, {0, -8, 0}},
        {S::BulletSpawner::Mode::PointInSpace, {32, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* gun = MakeGun<S::BulletSpawner>(BulletTemplate());
        gun->mode = c.mode;
        gun->directionSettings.rotation = {0, 0, -90};
        gun->pointInSpaceSettings.position = {4, 0, 0};
        gun->gameObject()->SetActive(true);
        // Called directly, which bypasses the timer and returns the bullet to inspect.
        GameObject* bullet = gun->OnSpawn();
        ASSERT_NE(bullet, nullptr);
        const Vector3 v = Velocity(bullet);
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4) << static_cast<int>(c.mode);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4) << static_cast<int>(c.mode);
        // The bullet's friend is the gun that fired it.
        EXPECT_EQ(bullet->GetComponent<S::CollisionState>()->GetFriend(), gun->gameObject());
        // Removed at once because no frame is stepped between the cases, so a deferred Destroy
        // would leave the old guns standing.
        engine::DestroyImmediate(gun->gameObject());
    }
}

TEST_F(BulletSpawnerTest, RandomModeFliesAtAWholeDegreeBelow359) {
    auto* gun = MakeGun<S::BulletSpawner>(BulletTemplate());
    gun->mode = S::BulletSpawner::Mode::Random;
    gun->gameObject()->SetActive(true);
    for (int i = 0; i < 50; ++i) {
        const Vector3 v = Velocity(gun->OnSpawn());
        float degrees = std::atan2(v.y, v.x) * engine::kRad2Deg;
        // atan2 returns -180 to 180. A bullet flying straight down gives -90, which becomes 270.
        if (degrees < 0) degrees += 360;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2);
        // Rounded first, so that a tiny error in the angle can't decide the comparison.
        EXPECT_LT(std::round(degrees), 359);
        EXPECT_NEAR(glm::length(v), 8, 1e-4);
    }
}

TEST_F(BulletSpawnerTest, SpeedTextIsANumberARangeOrBlank) {
    // Needs neither a prefab nor activation, since only the text reader is called.
    S::BulletSpawner& gun = *MakeGun<S::BulletSpawner>(nullptr);
    EXPECT_FLOAT_EQ(gun._RandomFloat("12", 0), 12);
    EXPECT_FLOAT_EQ(gun._RandomFloat(" 12 ", 0), 12);
    EXPECT_FLOAT_EQ(gun._RandomFloat("", 0), 0);
    EXPECT_FLOAT_EQ(gun._RandomFloat("abc", 0), 0);
    // Both start outside the range 5 to 9 on the wrong side, so the first draw replaces them.
    float low = 100, high = 0;
    for (int i = 0; i < 200; ++i) {
        const float s = gun._RandomFloat("5,9", 0);
        low = std::min(low, s), high = std::max(high, s);
    }
    EXPECT_GE(low, 5);
    EXPECT_LE(high, 9);
    // The range is 4 wide, so 200 separate draws spread over more than 3 of it, while a single
    // value drawn once would spread over 0.
    EXPECT_GT(high - low, 3) << "each bullet draws its own speed";
}

TEST_F(BulletSpawnerTest, SmartSpawningFiresOnlyWhileCountedObjectsExist) {
    auto* gun = MakeGun<S::BulletSpawner>(BulletTemplate());
    gun->mode = S::BulletSpawner::Mode::Direction;
    gun->directionSettings.smartSpawn = true;
    gun->gameObject()->SetActive(true);
    // No object carries an ObjectCounter yet, so the gun holds its fire even when OnSpawn is
    // called by hand.
    EXPECT_EQ(gun->OnSpawn(), nullptr);
    GameObject* counted = GameObject::Create("Counted");
    counted->AddComponent<F::ObjectCounter>();
    EXPECT_NE(gun->OnSpawn(), nullptr);
    counted->SetActive(false);
    // A counter on an inactive object does not count.
    EXPECT_EQ(gun->OnSpawn(), nullptr);
}

TEST_F(BulletSpawnerTest, ARingSpreadsEvenlyInWorldAnglesWhateverTheGunsRotation) {
    auto* gun = MakeGun<S::Spawner360>(BulletTemplate());
    gun->count = 4;
    gun->speed = 2;
    gun->autoDestroy = true;
    gun->timer.counter = 1;
    // The turn of 30 degrees must not show in the result: four bullets are 360 / 4 = 90 degrees
    // apart and start at world angle 0, not 30.
    gun->transform()->SetRotation(engine::QuaternionFromEuler({0, 0, 30}));
    gun->gameObject()->SetActive(true);
    // Taken before the step, because the gun destroys itself in that frame and the plain pointer
    // must not be used afterwards.
    engine::Ref<GameObject> gunObject = gun->gameObject();
    fw.Step();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 4u);
    // Compared by index, so this also relies on the bullets being found in the order they were
    // fired.
    const Vector3 expected[] = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Velocity(bullets[i]).x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(Velocity(bullets[i]).y, expected[i].y, 1e-4) << i;
        EXPECT_EQ(bullets[i]->transform()->parent(), nullptr);
    }
    EXPECT_FALSE(gunObject) << "autoDestroy once the ammunition is used up";
}

TEST_F(BulletSpawnerTest, AVolleyFiresThePointsOfItsGroupAlongTheirAngles) {
    auto* gun = MakeGun<S::BulletSpawners>(BulletTemplate());
    gun->bulletSpeed = 10;
    // Points start in group 0, the group the gun fires by default. Only the middle one is moved to
    // group 1, so two of the three fire.
    gun->spawnPoints.resize(3);
    gun->spawnPoints[0].rotation = {0, 0, 90};
    gun->spawnPoints[1].group = 1;
    gun->spawnPoints[2].position = {0, 1, 0};
    // The point's own speed of 4 takes the place of the gun's 10; the first point sets none and
    // uses 10.
    gun->spawnPoints[2].alternativeSettings.bulletSpeed = 4;
    gun->gameObject()->SetActive(true);
    // A volley makes several bullets and returns none of them, so null does not mean that nothing
    // was fired. The bullets are looked up by tag instead.
    EXPECT_EQ(gun->OnSpawn(), nullptr);
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_NEAR(Velocity(bullets[0]).y, 10, 1e-4);
    EXPECT_NEAR(Velocity(bullets[1]).x, 4, 1e-4);
    EXPECT_NEAR(bullets[1]->transform()->position().y, 1, 1e-4);
    EXPECT_EQ(bullets[0]->GetComponent<S::CollisionState>()->GetFriend(), nullptr)
        << "volley bullets have no friend";
    gun->group = 5;
    gun->OnSpawn();
    EXPECT_EQ(Bullets().size(), 2u) << "a group that matches no point fires nothing";
}

TEST_F(BulletSpawnerTest, BulletsFlyByTheirVelocityAndGunsAreFoundById) {
    auto* gun = MakeGun<S::BulletSpawner>(BulletTemplate());
    gun->id = "Main Gun";
    gun->mode = S::BulletSpawner::Mode::Direction;
    gun->speed = "6";
    gun->automatically = false;
    gun->gameObject()->SetActive(true);
    EXPECT_EQ(S::BulletSpawnerBase::GetSpawner("Main Gun"), gun);
    // Ids are compared with their case.
    EXPECT_EQ(S::BulletSpawnerBase::GetSpawner("main gun"), nullptr);
    fw.Step(10);
    EXPECT_TRUE(Bullets().empty()) << "not automatic: nothing fires by itself";
    // Fires at once although the gun is not automatic; this is the way to shoot under manual
    // control.
    gun->UpdateSpawner();
    GameObject* bullet = Bullets().at(0);
    fw.Step(30);
    // Half a second at speed 6 covers 3 units, along +x because the direction has no rotation.
    EXPECT_NEAR(bullet->transform()->position().x, 3, 1e-3);
}

}  // namespace
