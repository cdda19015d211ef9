// The game's bullets (the real bullet templates): what each side's bullet hits, what it
// passes, and where it leaves the field.

#include "support/GameWorld.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "ship/Laser.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Both tests spawn these templates through Field::Shoot, which overrides speed, power and angle,
// so the numbers below don't depend on the values stored in the templates.
constexpr const char* kPlayerBullet = "@templates/bullets/player_bullet";
constexpr const char* kEnemyBullet = "@templates/bullets/enemy_bullet_aimed";

// The camera and a ship (Player and PlayerController: the borders are x ∈ [−3.5, 3.5],
// y ∈ [−7, 7]). Targets are on the default layer, which meets every bullet layer.
class Field {
public:
    // The camera comes first because the ship's controller works out its borders from it when it
    // is created. The ship is assembled inactive and then switched on with both components
    // present, and the closing frame makes it alive before a test shoots at it.
    Field() {
        gw.AddCamera();
        ship = Body("Ship", "Player", {0, -5, 0});
        ship->SetActive(false);
        player = ship->AddComponent<Player>();
        ship->AddComponent<PlayerController>();
        ship->SetActive(true);
        gw.Step();
    }
    static GameObject* Body(const char* name, const char* tag, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        // The targets are triggers of radius 0.5, centred on the object's position, so a bullet
        // spawned at that position overlaps them at once.
        c->isTrigger = true;
        c->radius = 0.5f;
        return go;
    }
    // A bullet of the template at `at`, turned by `angle` degrees, moving `speed` a second.
    Laser* Shoot(const char* tmpl, Vector3 at, float angle = 0, float speed = 0, float power = 1) {
        // The settings below are written after the spawn but before the next frame, so they
        // already hold when the bullet first moves. The default speed of 0 leaves it resting on
        // its target.
        GameObject* go = gw.Spawn(tmpl, at);
        go->transform()->SetRotation(engine::QuaternionFromEuler({0, 0, angle}));
        auto* l = go->GetComponent<Laser>();
        l->laserSpeed = speed;
        l->laserPower = power;
        return l;
    }

    test::GameWorld gw;
    GameObject* ship = nullptr;
    Player* player = nullptr;
};

}  // namespace

// A motionless bullet is put on the centre of one target, three frames run, and then the health of
// all three damageable bodies is compared, so a hit on the wrong one shows up too.
TEST(LaserTest, EachSidesBulletsHitTheirTargetsAndPassTheirOwnSide) {
    enum class Target { Enemy, Rock, Ship, Other };
    struct Case {
        const char* bullet;
        Target target;
        bool hits;
    };
    const std::vector<Case> cases = {
        {kPlayerBullet, Target::Enemy, true},  {kEnemyBullet, Target::Ship, true},
        {kPlayerBullet, Target::Rock, true},   {kEnemyBullet, Target::Rock, true},
        {kPlayerBullet, Target::Ship, false},  {kEnemyBullet, Target::Enemy, false},
        {kPlayerBullet, Target::Other, false}, {kEnemyBullet, Target::Other, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so damage and leftover bullets don't carry over.
        Field f;
        GameObject* enemy = Field::Body("Foe", "Enemy", {-2, 0, 0});
        // Health 5 outlasts the bullet's power of 2, so a struck target survives and its remaining
        // 3 can be read.
        enemy->AddComponent<Enemy>()->enemyHealth = 5;
        GameObject* rock = Field::Body("Rock", "Astroid", {2, 0, 0});
        auto* a = rock->AddComponent<Astroid>();
        // Keeps the rock at (2, 0), where the bullet is placed.
        a->speed = 0;
        a->health = 5;
        GameObject* other = Field::Body("Crate", "Untagged", {0, 3, 0});
        // The four centres are at least 3.6 units apart; the closest pairs are the crate with the
        // enemy and with the rock.
        const Vector3 at = c.target == Target::Enemy  ? Vector3(-2, 0, 0)
                           : c.target == Target::Rock ? Vector3(2, 0, 0)
                           : c.target == Target::Ship ? Vector3(0, -5, 0)
                                                      : other->transform()->position();
        engine::LogCapture log;
        // Held through a Ref because the bullet may be destroyed during the steps; the Ref then
        // tests false, where a plain pointer would dangle.
        const Ref<GameObject> bullet(f.Shoot(c.bullet, at, 0, 0, 2)->gameObject());
        f.gw.Step(3);

        const std::string what =
            std::string(c.bullet) + " on target " + std::to_string(static_cast<int>(c.target));
        // Subtracted just from the case's own target below; the other two are expected to keep
        // their full health.
        const float damage = c.hits ? 2.f : 0.f;
        EXPECT_FLOAT_EQ(enemy->GetComponent<Enemy>()->enemyHealth,
                        5 - (c.target == Target::Enemy ? damage : 0))
            << what;
        EXPECT_FLOAT_EQ(a->health, 5 - (c.target == Target::Rock ? damage : 0)) << what;
        // The ship starts with 3, so an enemy bullet of power 2 leaves it 1.
        EXPECT_FLOAT_EQ(f.player->playerHealth, 3 - (c.target == Target::Ship ? damage : 0)) << what;
        EXPECT_EQ(!bullet, c.hits) << "a bullet that hits is destroyed: " << what;
        EXPECT_EQ(log.Contains("collide with player"), c.hits && c.target == Target::Ship) << what;
    }
}

// Each bullet starts close to a limit and is checked on both sides of it: present after
// framesInside frames, gone one frame later.
TEST(LaserTest, PlayerBulletsLeaveOverTheTopAndEnemyBulletsTwoUnitsOutsideAnySide) {
    struct Case {
        const char* bullet;
        Vector3 start;
        float angle;
        int framesInside;  // destroyed in the frame after these
    };
    // At 6 units a second a bullet covers 0.1 a frame. From y = 6.75 it is at 6.95 after two
    // frames and at 7.05, over the top, after the third. Enemy limits are the ship's borders plus
    // 2, so 6.95 + 20 × 0.1 = 8.95 is still inside 9. Angle 0 means up for a player bullet and
    // down for an enemy one, which is why 90 sends the latter to the right.
    const std::vector<Case> cases = {
        {kPlayerBullet, {0, 6.75f, 0}, 0, 2},    // up over y = 7
        {kPlayerBullet, {3.3f, 0, 0}, -90, 40},  // sideways: only the top counts
        {kPlayerBullet, {0, -9, 0}, 180, 40},    // downwards: likewise
        {kEnemyBullet, {0, -8.75f, 0}, 0, 2},    // down past y = −9
        {kEnemyBullet, {5.25f, 0, 0}, 90, 2},    // right past x = 5.5
        {kEnemyBullet, {-5.25f, 0, 0}, -90, 2},  // left past x = −5.5
        {kEnemyBullet, {0, 8.75f, 0}, 180, 2},   // up past y = 9
        {kEnemyBullet, {0, 6.95f, 0}, 180, 20},  // above the top but inside the margin
    };
    for (const Case& c : cases) {
        Field f;
        const Ref<GameObject> bullet(f.Shoot(c.bullet, c.start, c.angle, 6)->gameObject());
        const std::string what = std::string(c.bullet) + " from " + std::to_string(c.start.x) + "," +
                                 std::to_string(c.start.y) + " at " + std::to_string(c.angle);
        f.gw.Step(c.framesInside);
        EXPECT_TRUE(bullet) << what;
        // The 40-frame cases are the ones expected to stay: sideways from x = 3.3 the bullet has
        // reached 7.3, far past the side border, and still exists.
        if (c.framesInside >= 40) continue;
        f.gw.Step();
        EXPECT_FALSE(bullet) << what;
    }
}
