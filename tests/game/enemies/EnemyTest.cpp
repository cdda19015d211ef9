// Enemies and rocks: damage and score, the boss bar, the visibility band, and drifting
// out of the bottom of the field.

#include "game/enemies/EnemyField.h"

#include "enemies/Astroid.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFire.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using enemytest::EnemyField;
using enemytest::Named;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// An enemy (or a rock that stays put) with `health`, hit and destroy effects
// "Spark" and "Boom", at `at`.
GameObject* Foe(bool rock, float health, Vector3 at = {0, 0, 0}) {
    GameObject* go = GameObject::Create(rock ? "Rock" : "Foe");
    go->SetTag(rock ? "Astroid" : "Enemy");
    go->transform()->SetPosition(at);
    // The templates are detached and the tests look for the "(Clone)" names, so they count the
    // effects that were made and not the templates.
    const Ref<GameObject> spark(enemytest::Template("Spark")), boom(enemytest::Template("Boom"));
    if (rock) {
        auto* a = go->AddComponent<Astroid>();
        a->speed = 0;
        a->health = health;
        a->hitParticle = spark;
        a->destroyParticle = boom;
    } else {
        auto* e = go->AddComponent<Enemy>();
        e->enemyHealth = health;
        e->hitParticle = spark;
        e->destroyParticle = boom;
    }
    return go;
}

void Hit(GameObject* go, float power) {
    // Foe adds either an Enemy or an Astroid, so a missing Enemy means a rock. Calling this on any
    // other object would use a null component.
    if (auto* e = go->GetComponent<Enemy>())
        e->DemageEnemy(power);
    else
        go->GetComponent<Astroid>()->DemageHealth(power);
}

float Health(const GameObject* go) {
    if (const auto* e = go->GetComponent<Enemy>()) return e->enemyHealth;
    return go->GetComponent<Astroid>()->health;
}

}  // namespace

TEST(EnemyTest, EveryHitScoresTenAndTheHitBelowZeroTwentyMore) {
    for (bool rock : {false, true}) {
        EnemyField f;
        GameObject* foe = Foe(rock, 2, {1, 2, 0});
        // After the last hit and a step the raw pointer no longer refers to a live object; the Ref
        // can still be asked.
        const Ref<GameObject> ref(foe);
        struct After {
            float health;
            int score;
            bool alive;
        };
        // From health 2, two hits of 1 leave 0, which is still alive, with 20 points. The third
        // takes it to −1 and scores 10 + 20, giving 50.
        const std::vector<After> hits = {{1, 10, true}, {0, 20, true}, {-1, 50, false}};
        const char* kind = rock ? "rock" : "enemy";
        for (size_t i = 0; i < hits.size(); ++i) {
            Hit(foe, 1);
            // Health is read before the step: after the fatal hit the object is still there until
            // the step removes it.
            EXPECT_FLOAT_EQ(Health(foe), hits[i].health) << kind << " hit " << i + 1;
            EXPECT_EQ(f.score(), hits[i].score) << kind << " hit " << i + 1;
            // Earlier sparks stay in the scene, so the count grows with the hits, and the fatal
            // hit leaves a spark besides its boom.
            EXPECT_EQ(Named("Spark(Clone)").size(), i + 1) << kind << " a hit effect per hit";
            EXPECT_EQ(Named("Boom(Clone)").size(), hits[i].alive ? 0u : 1u) << kind << " hit " << i + 1;
            f.gw.Step();
            EXPECT_EQ(static_cast<bool>(ref), hits[i].alive)
                << kind << " hit " << i + 1 << ": alive at exactly 0";
        }
        const auto sparks = Named("Spark(Clone)");
        ASSERT_FALSE(sparks.empty());
        EXPECT_EQ(sparks[0]->transform()->position(), Vector3(1, 2, 0))
            << kind << " effects where it was hit";
    }
}

TEST(EnemyTest, OnlyABossMovesTheBossBarAndOnlyWhileTheBarIsShown) {
    struct Case {
        bool boss, barShown, moved;
    };
    // The first case is the one that moves the bar; each of the others takes away one of the two
    // conditions.
    for (const Case& c : std::vector<Case>{{true, true, true}, {true, false, false}, {false, true, false}}) {
        EnemyField f;
        GameObject* bar = GameObject::Create("BossHealth");
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->maxValue = 500;
        // The bar starts at the foe's health of 300, so a hit of 12 has to show 288. The maximum
        // is raised first so that 300 lies within the range.
        slider->SetValue(300);
        bar->SetActive(c.barShown);
        f.ui->bossHealth = Ref<engine::Slider>(slider);
        GameObject* foe = Foe(false, 300);
        foe->GetComponent<Enemy>()->isBoss = c.boss;
        Hit(foe, 12);
        EXPECT_FLOAT_EQ(slider->value, c.moved ? 288.f : 300.f) << "boss " << c.boss << " bar " << c.barShown;
    }
}

TEST(EnemyTest, OutsideTheBandMinusToPlusFourAndAHalfAnEnemyIsHiddenHarmlessAndSilent) {
    EnemyField f;
    GameObject* foe = Foe(false, 10);
    foe->AddComponent<engine::SpriteRenderer>();
    auto* box = foe->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    auto* gun = foe->AddComponent<EnemyFire>();
    // A gun of type 0 makes no shots, so its enabled flag can be checked without bullets in the
    // scene.
    gun->fireType = 0;
    GameObject* child = GameObject::Create("Exhaust");
    child->transform()->SetParent(foe->transform(), false);
    struct Case {
        float x;
        bool shown;
    };
    // The borders themselves count as outside: 4.5 is hidden and 4.49 shown, likewise on the left.
    // One foe goes through the whole list, so being hidden has to be undone each time it comes
    // back.
    const std::vector<Case> cases = {{0, true},      {4.5f, false}, {4.49f, true}, {-4.5f, false},
                                     {-4.49f, true}, {6, false},    {-3, true},    {-9, false}};
    for (const Case& c : cases) {
        foe->transform()->SetPosition({c.x, 1, 0});
        f.gw.Step();
        EXPECT_EQ(foe->GetComponent<engine::SpriteRenderer>()->enabled(), c.shown) << "x " << c.x;
        EXPECT_EQ(box->enabled(), c.shown) << "x " << c.x;
        EXPECT_EQ(gun->enabled(), c.shown) << "x " << c.x;
        // Children are switched off as whole objects, while the foe loses just its components. Its
        // own object has to stay active, or it could not notice its return into the band.
        EXPECT_EQ(child->activeSelf(), c.shown) << "x " << c.x;
    }
}

TEST(EnemyTest, DriftersAndRocksFallAtTheirSpeedAndVanishFourBelowTheField) {
    struct Case {
        bool rock, drifts;
        float speed;  // expected fall per second
    };
    // The second case is the counterpart: an enemy that does not drift must stay at y 0. The
    // rock's speed is set by the test, the drifting enemy's 2.5 is its own.
    for (const Case& c : std::vector<Case>{{false, true, 2.5f}, {false, false, 0}, {true, true, 3}}) {
        EnemyField f;
        GameObject* foe = Foe(c.rock, 10, {1, 0, 0});
        if (c.rock)
            foe->GetComponent<Astroid>()->speed = 3;
        else
            foe->GetComponent<Enemy>()->autoDownMove = c.drifts;
        const Ref<GameObject> ref(foe);
        const char* kind = c.rock ? "rock" : c.drifts ? "drifting enemy" : "enemy";
        f.gw.Run(1);
        EXPECT_NEAR(foe->transform()->position().y, -c.speed, 1e-3f) << kind;
        EXPECT_FLOAT_EQ(foe->transform()->position().x, 1) << kind;
        if (!c.drifts) continue;
        // One more frame from just above y = −11 stays; the one after crosses it.
        const float step = c.speed / 60.f;
        // For the drifting enemy a step is 2.5 / 60, about 0.042. It starts at −10.9375, is at
        // about −10.979 after one frame and at −11.021 after two, past the limit of −7 − 4 = −11.
        foe->transform()->SetPosition({1, -11 + step * 1.5f, 0});
        f.gw.Step();
        EXPECT_TRUE(ref) << kind;
        f.gw.Step();
        EXPECT_FALSE(ref) << kind << " destroyed below minY − 4";
        // Leaving the field must not go the way of a kill, which would add points and make a boom.
        EXPECT_EQ(f.score(), 0) << kind << " leaving scores nothing";
        EXPECT_TRUE(Named("Boom(Clone)").empty()) << kind;
    }
}
