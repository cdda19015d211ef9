// The combat bars: an ammunition bar scaled to the shots left, a health bar and an
// integrity percentage that learn their maximum from the first reading, and what they do
// with no player or unlimited ammunition.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/BulletSpawner.h"
#include "framework/salvex/framework/CollisionState.h"
#include "framework/salvex/ui/BulletSpawnerUI.h"
#include "framework/salvex/ui/HealthBarUI.h"
#include "framework/salvex/ui/StructuralIntegrityUI.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace S = Quarnel::Salvex::Framework;
namespace U = Quarnel::Salvex::UI;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {

// Runs the combat displays through whole engine frames and checks the scale or text they leave
// behind. Ship and Bar build their objects inactive, fill in the fields and only then activate
// them, so a component never starts on half-set values. No test hands a display its ship: the
// display finds it by player id, so the id given to Ship decides whether any reading arrives. A
// test then changes the integrity or the shot counter, steps the world and reads the result back.
class BarsTest : public ::testing::Test {
protected:
    S::CollisionState* Ship(int integrity, const std::string& id = "Player 1") {
        GameObject* go = GameObject::Create("Ship");
        go->SetActive(false);
        auto* s = go->AddComponent<S::CollisionState>();
        s->_structuralIntegrity = integrity;
        go->AddComponent<F::PlayersGroup>()->id = id;
        go->SetActive(true);
        return s;
    }
    // setUp runs after the component is added but before the object is activated, so it can change
    // what the component reads on starting. Leaving it out keeps the component's defaults.
    template <class C>
    C* Bar(const std::function<void(C&)>& setUp = {}) {
        GameObject* go = GameObject::Create("Bar");
        // Three different values show which axes a bar has written: an axis still at 0.7 or 0.3,
        // or a z of 1, was left alone.
        go->transform()->SetLocalScale({0.7f, 0.3f, 1});
        go->SetActive(false);
        if constexpr (std::is_same_v<C, U::StructuralIntegrityUI>)
            go->AddComponent<engine::Text>()->text = "--";
        C* c = go->AddComponent<C>();
        if (setUp) setUp(*c);
        go->SetActive(true);
        return c;
    }
    Vector3 Scale(const engine::Component* c) { return c->transform()->localScale(); }
    std::string TextOf(const U::StructuralIntegrityUI* c) { return c->text->text; }

    test::FrameworkWorld fw;
};

// The maximum becomes 80, so 20 gives 20 / 80 = 0.25 left and 0.75 lost, while 200 / 80 = 2.5 is
// held at 1 left and 0 lost.
TEST_F(BarsTest, TheHealthBarLearnsItsMaximumAndShowsWhatIsLeftOrLost) {
    S::CollisionState* ship = Ship(80);
    auto* left = Bar<U::HealthBarUI>();
    auto* lost = Bar<U::HealthBarUI>([](U::HealthBarUI& h) {
        h.reverse = true;
        h.mode = U::HealthBarUI::Mode::Vertical;
    });
    // This step must come before the integrity changes, because the first value seen becomes the
    // maximum.
    fw.Step();
    EXPECT_EQ(left->maximum, 80);
    EXPECT_EQ(Scale(left), Vector3(1, 0.3f, 0)) << "full, z scale 0";
    EXPECT_EQ(Scale(lost), Vector3(0.7f, 0, 0));
    ship->_structuralIntegrity = 20;
    fw.Step();
    EXPECT_FLOAT_EQ(Scale(left).x, 0.25f);
    EXPECT_FLOAT_EQ(Scale(lost).y, 0.75f);
    ship->_structuralIntegrity = 200;
    fw.Step();
    EXPECT_FLOAT_EQ(Scale(left).x, 1) << "clamped above the learnt maximum";
    EXPECT_FLOAT_EQ(Scale(lost).y, 0);
}

TEST_F(BarsTest, IntegrityOfEveryMatchingPlayerIsSummed) {
    Ship(30);
    Ship(50);
    // The sum is 30 + 50 = 80; this ship's 1000 stays out because its id differs.
    Ship(1000, "Player 2");
    GameObject* noState = GameObject::Create("Decoy");
    noState->AddComponent<F::PlayersGroup>();
    auto* text = Bar<U::StructuralIntegrityUI>();
    fw.Step();
    EXPECT_EQ(text->maximum, 80);
    EXPECT_EQ(TextOf(text), "100%");
}

TEST_F(BarsTest, TheIntegrityTextIsAPaddedPercentageOfTheFirstReading) {
    struct Case {
        int first;
        int now;
        int format;
        std::string prefix, suffix;
        std::string shown;
    };
    // Unlike the health bar, the percentage is not held at the maximum: 100 of 80 shows 125%. The
    // format is the least number of digits, so 7 becomes 007, and 2 of 3 is cut from 66.67 to 66.
    const Case cases[] = {
        {100, 7, 3, "", "%", "007%"},
        {80, 100, 0, "", "%", "125%"},  // after a repair above the first reading
        {80, 40, 0, "Hull ", "", "Hull 50"},
        {3, 2, 0, "", "%", "66%"},  // truncated
    };
    for (const Case& c : cases) {
        // The players list is static and outlasts a round, so it is emptied before the next ship
        // joins and each sum holds one ship only.
        F::PlayersGroup::_list.clear();
        F::PlayersGroup::_update = true;
        S::CollisionState* ship = Ship(c.first);
        auto* text = Bar<U::StructuralIntegrityUI>([&](U::StructuralIntegrityUI& t) {
            t.format = c.format;
            t.prefix = c.prefix;
            t.suffix = c.suffix;
        });
        fw.Step();
        ship->_structuralIntegrity = c.now;
        fw.Step();
        EXPECT_EQ(TextOf(text), c.shown);
        engine::DestroyImmediate(ship->gameObject());
        engine::DestroyImmediate(text->gameObject());
    }
    Ship(50);
    // A maximum set beforehand is not replaced by the first reading, or 50 would show 100%. A
    // negative one gives 0% instead of a negative figure.
    auto* negative = Bar<U::StructuralIntegrityUI>([](U::StructuralIntegrityUI& t) { t.maximum = -1; });
    fw.Step();
    EXPECT_EQ(TextOf(negative), "0%");
}

TEST_F(BarsTest, WithoutAMatchingPlayerTheDisplaysStayAsTheyAre) {
    Ship(50, "Someone else");
    auto* bar = Bar<U::HealthBarUI>();
    auto* text = Bar<U::StructuralIntegrityUI>();
    fw.Step(3);
    EXPECT_EQ(Scale(bar), Vector3(0.7f, 0.3f, 1));
    EXPECT_EQ(TextOf(text), "--");
    EXPECT_EQ(bar->maximum, 0) << "still waiting for a first reading";
    Ship(40);
    fw.Step();
    EXPECT_EQ(bar->maximum, 40);
}

TEST_F(BarsTest, TheAmmunitionBarFollowsTheGunsCounter) {
    GameObject* gunObject = GameObject::Create("Gun");
    gunObject->SetActive(false);
    auto* gun = gunObject->AddComponent<S::BulletSpawner>();
    gun->id = "Main";
    gun->automatically = false;
    gunObject->SetActive(true);
    auto* bar = Bar<U::BulletSpawnerUI>([](U::BulletSpawnerUI& b) { b.bulletSpawnerId = "Main"; });
    // The bar finds its gun by id while being activated, before any step, so the gun has to exist
    // first.
    ASSERT_EQ(bar->bulletSpawner.get(), gun);
    // The unlimited row must stay first: the same bar is used throughout, and the later rows
    // overwrite the designer's x and z. 50 shots fill half the width and 250 are held at full
    // width.
    const std::pair<int, Vector3> cases[] = {
        {-1, {0.7f, 0.3f, 1}},  // unlimited: as the designer made it
        {50, {0.5f, 0.3f, 0}},
        {250, {1, 0.3f, 0}},
        {0, {0, 0.3f, 0}},
    };
    for (const auto& [counter, scale] : cases) {
        gun->timer.counter = counter;
        fw.Step();
        EXPECT_EQ(Scale(bar), scale) << counter;
    }
    auto* unbound = Bar<U::BulletSpawnerUI>([](U::BulletSpawnerUI& b) { b.bulletSpawnerId = "Nothing"; });
    fw.Step();
    EXPECT_EQ(Scale(unbound), Vector3(0.7f, 0.3f, 1));
}

}  // namespace
