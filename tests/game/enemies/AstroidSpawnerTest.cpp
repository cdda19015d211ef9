// Asteroid waves: how many objects they drop and where, when they report their end,
// and how they set up dropped rocks and fighters.

#include "game/enemies/EnemyField.h"

#include "enemies/Astroid.h"
#include "enemies/AstroidSpawner.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using enemytest::EnemyField;
using enemytest::Named;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A rock template "Stone" falling at `speed` with health 4.
GameObject* Stone(float speed) {
    // The caller chooses the speed: 0 leaves the rocks hanging where they were dropped, so they
    // can be counted, and a high speed clears the field quickly.
    GameObject* t = enemytest::Template("Stone");
    t->SetTag("Astroid");
    auto* a = t->AddComponent<Astroid>();
    a->speed = speed;
    a->health = 4;
    return t;
}

AstroidSpawner* Wave(GameObject* dropped, float length, float interval) {
    GameObject* go = GameObject::Create("RockWave");
    // Inactive while its fields are filled in, so the spawner wakes with its templates and times
    // in place. Fields that a test sets after this returns still count, as the first drop comes
    // one interval later.
    go->SetActive(false);
    auto* s = go->AddComponent<AstroidSpawner>();
    s->astroids = {Ref<GameObject>(dropped)};
    s->waveTimeLength = length;
    s->spwanTimeRate = interval;
    go->SetActive(true);
    return s;
}

}  // namespace

TEST(AstroidSpawnerTest, AWaveDropsOnePerIntervalWhileTimeIsLeftAndEndsOneIntervalLater) {
    struct Case {
        float length, interval;
        int drops;
    };
    // The first drop comes after one interval, and one that falls exactly on the wave's length
    // still counts. Length 10 with interval 3 drops at 3, 6 and 9; length 2.5 with interval 0.5
    // drops five times, the last at 2.5; length 0.5 with interval 1 is over before its first drop.
    const std::vector<Case> cases = {{10, 1, 10}, {0.5f, 1, 0}, {10, 3, 3}, {2.5f, 0.5f, 5}};
    for (const Case& c : cases) {
        EnemyField f;
        const Ref<GameObject> wave(Wave(Stone(150), c.length, c.interval)->gameObject());
        const std::string what =
            "length " + std::to_string(c.length) + " interval " + std::to_string(c.interval);
        // The rocks fall out of the bottom within a fifth of a second: the field is clear.
        const float end = static_cast<float>(c.drops + 1) * c.interval;
        EXPECT_EQ(shiptest::MadeDuring(f.gw, "Stone(Clone)", end - 0.05f), c.drops) << what;
        EXPECT_TRUE(wave) << what;
        EXPECT_EQ(shiptest::MadeDuring(f.gw, "Stone(Clone)", 0.1f), 0) << what;
        EXPECT_FALSE(wave) << "ends one interval after the last drop: " << what;
        // The end is reported some time after the wave object has gone, so the count is read after
        // a further wait.
        f.gw.Run(2.6f);
        EXPECT_EQ(f.wavesEnded(), 1) << what;
    }
}

TEST(AstroidSpawnerTest, AWaveWaitsForTheFieldToClearAndReportsItsEndOnce) {
    EnemyField f;
    // Rocks with speed 0 never leave the field, so the wave cannot end until the test destroys
    // them.
    AstroidSpawner* spawner = Wave(Stone(0), 10, 1);
    const Ref<GameObject> wave(spawner->gameObject());
    f.gw.Run(0.95f);
    EXPECT_EQ(wave->transform()->childCount(), 0) << "the first drop comes after one interval";
    f.gw.Run(0.1f);
    EXPECT_EQ(wave->transform()->childCount(), 1);
    // This brings the time to 16 seconds, well past the 11 at which a wave with a clear field
    // would have ended.
    f.gw.Run(15);
    const auto rocks = Named("Stone(Clone)");
    ASSERT_EQ(rocks.size(), 10u) << "ten drops, then none";
    for (GameObject* r : rocks) {
        const Vector3 p = r->transform()->position();
        EXPECT_EQ(r->transform()->parent(), wave->transform());
        EXPECT_GE(p.x, -3.52f);
        EXPECT_LE(p.x, 3.52f);
        EXPECT_FLOAT_EQ(p.y, 12) << "5 above the top of the field";
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    EXPECT_NE(rocks[0]->transform()->position().x, rocks[1]->transform()->position().x) << "random places";
    EXPECT_TRUE(wave) << "rocks are still in the field";
    EXPECT_EQ(f.wavesEnded(), 0);

    for (GameObject* r : rocks) engine::Destroy(r);
    // The wave looks at the field once per interval, so a little over one second is sure to
    // include a check.
    f.gw.Run(1.1f);
    EXPECT_FALSE(wave) << "cleared: the wave ends at its next check";
    f.gw.Run(2.6f);
    EXPECT_EQ(f.wavesEnded(), 1);
    f.gw.Run(5);
    EXPECT_EQ(f.wavesEnded(), 1) << "exactly once";
}

TEST(AstroidSpawnerTest, EveryDropIsDrawnFromAllTheTemplates) {
    EnemyField f;
    AstroidSpawner* s = Wave(Stone(0), 3, 0.05f);
    GameObject* pebble = Stone(0);
    pebble->SetName("Pebble");
    GameObject* boulder = Stone(0);
    boulder->SetName("Boulder");
    // Swapped in before the first drop at 0.05 seconds; the original Stone is kept as the first of
    // the three.
    s->astroids = {Ref<GameObject>(s->astroids[0].get()), Ref<GameObject>(pebble), Ref<GameObject>(boulder)};
    // 3 / 0.05 gives about 60 drops, or around 20 per template, so asking for 10 leaves room for
    // chance. The rocks hang still, so all of them are there to be counted.
    f.gw.Run(3.2f);
    for (const char* name : {"Stone(Clone)", "Pebble(Clone)", "Boulder(Clone)"})
        EXPECT_GE(Named(name).size(), 10u) << name << " among about 60 drops";
}

TEST(AstroidSpawnerTest, AsteroidHealthOverridesTheRocksOwnWhenAboveZero) {
    for (int health : {7, 0}) {
        EnemyField f;
        AstroidSpawner* s = Wave(Stone(0), 3, 1);
        // With 7 the dropped rocks get the wave's health; with 0 they keep the 4 from their
        // template.
        s->astroidHealth = health;
        f.gw.Run(3.5f);
        const auto rocks = Named("Stone(Clone)");
        ASSERT_EQ(rocks.size(), 3u);
        for (GameObject* r : rocks)
            EXPECT_FLOAT_EQ(r->GetComponent<Astroid>()->health, health > 0 ? 7.f : 4.f)
                << "astroidHealth " << health;
    }
}

TEST(AstroidSpawnerTest, DroppedFightersDriftDownAndShootAimedOnlyWhenTheWaveLetsThem) {
    struct Case {
        bool planes, canFire;
    };
    // The last case has canFire without spwanPlanes, where canFire has no effect: the fighter
    // keeps its own settings and its gun stays enabled.
    for (const Case& c : std::vector<Case>{{true, false}, {true, true}, {false, true}}) {
        EnemyField f;
        engine::DataReport report;
        GameObject* fighter = engine::TemplateStore::Get().Load("@templates/enemies/fighter", report);
        ASSERT_NE(fighter, nullptr);
        AstroidSpawner* s = Wave(fighter, 3, 1);
        s->spwanPlanes = c.planes;
        s->canFire = c.canFire;
        s->shotChance = 20;
        while (Named("Fighter(Clone)").empty()) f.gw.Step();
        const std::string what =
            std::string("planes ") + (c.planes ? "on" : "off") + " canFire " + (c.canFire ? "on" : "off");
        // Looked at in the frame of the drop, before the gun has started, so shotChance still
        // holds the raw 20 from the wave.
        GameObject* dropped = Named("Fighter(Clone)")[0];
        auto* gun = dropped->GetComponent<EnemyFire>();
        EXPECT_EQ(dropped->GetComponent<Enemy>()->autoDownMove, c.planes) << what;
        EXPECT_EQ(gun->enabled(), !c.planes || c.canFire) << what;
        // Fire type 1 and shot chance 25 are what the fighter has when the wave leaves them alone;
        // a wave that lets its fighters shoot changes them to 3 and its own chance.
        EXPECT_EQ(gun->fireType, c.planes && c.canFire ? 3 : 1) << what;
        EXPECT_EQ(gun->shotChance, c.planes && c.canFire ? 20 : 25) << what;
        if (!(c.planes && c.canFire)) continue;
        f.gw.Step();
        EXPECT_EQ(gun->shotChance, 5) << "the wave's shot chance, mapped when the gun starts";
    }
}
