// A wave root: its placement, the danger-zone warning before its enemies, and its end
// once no child object is left (inactive ones count).

#include "PlaySession.h"

#include <gtest/gtest.h>

using namespace engine;
using test::CountNamed;
using test::PlaySession;

namespace {

// A wave whose enemies wait, inactive, under the first child while the warning shows.
GameObject* MakeDangerWave(const std::string& name) {
    GameObject* root = GameObject::CreateDetached(name);
    auto* wc = root->AddComponent<WaveController>();
    GameObject* enemies = GameObject::CreateDetached("Enemies");
    // The order of parenting matters: Enemies goes in first and becomes child 0, which the
    // danger-zone test reads by index.
    enemies->transform()->SetParent(root->transform());
    // The group is inactive but still a child, so the wave does not count as finished while the
    // warning shows.
    enemies->SetActive(false);
    GameObject::CreateDetached("Enemy")->transform()->SetParent(enemies->transform());
    GameObject* sign = GameObject::CreateDetached("DangerZone");
    sign->transform()->SetParent(root->transform());
    sign->SetActive(false);
    wc->haveDangerZone = true;
    wc->dangerZonePanel = Ref<GameObject>(sign);
    return root;
}

}  // namespace

TEST(WaveControllerTest, TheWaveIsPlacedAndTurnedAsSet) {
    PlaySession s;
    GameObject* wave = test::MakeWave("W1");
    auto* wc = wave->GetComponent<WaveController>();
    wc->xPos = 1.5f;
    wc->yPos = 2;
    wc->zRot = 90;
    s.UseLevels({test::LevelBuilder("Level").Waves({wave})});
    s.Begin();
    // The wave is not placed at once; 2.6 s is just enough for its clone to be on the field.
    s.gw().Run(2.6f);
    GameObject* placed = test::FindNamed("W1(Clone)");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->transform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(placed->transform()->position().y, 2.f);
    // A quarter turn counterclockwise takes the up vector from (0, 1) to (-1, 0). The tolerance is
    // there because the rotated components are not exact in floating point.
    EXPECT_NEAR(placed->transform()->up().x, -1.f, 1e-5f);
    EXPECT_NEAR(placed->transform()->up().y, 0.f, 1e-5f);
}

TEST(WaveControllerTest, TheDangerZoneShowsForTwoAndAHalfSecondsBeforeTheEnemies) {
    PlaySession s;
    s.UseLevels({test::LevelBuilder("Level").Waves({MakeDangerWave("W1"), test::MakeWave("W2")})});
    s.Begin();
    // The readings fall at 2.55, 4.95 and 5.1 s after the start. A wave placed at about 2.5 s with
    // a warning of 2.5 s changes over near 5.0 s, between the last two.
    s.gw().Run(2.55f);
    GameObject* wave = test::FindNamed("W1(Clone)");
    ASSERT_NE(wave, nullptr);
    GameObject* enemies = wave->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(test::FindNamed("DangerZone")->activeSelf());
    EXPECT_FALSE(enemies->activeSelf());

    s.gw().Run(2.4f);
    EXPECT_TRUE(test::FindNamed("DangerZone")->activeSelf());
    EXPECT_FALSE(enemies->activeSelf());
    s.gw().Run(0.15f);
    // The template keeps its own sign, but CountNamed looks only at loaded scenes, so 0 means that
    // the clone's sign is gone.
    EXPECT_EQ(CountNamed("DangerZone"), 0);
    EXPECT_TRUE(enemies->activeSelf());
    EXPECT_EQ(CountNamed("W1(Clone)"), 1) << "the wave ended with the warning";
}

TEST(WaveControllerTest, AnInactiveChildKeepsTheWaveGoingAndTheLastOneEndsIt) {
    PlaySession s;
    GameObject* wave = test::MakeWave("W1", 2);
    // Set on the template, so the clone starts with one inactive and one active enemy.
    wave->transform()->GetChild(0)->gameObject()->SetActive(false);
    s.UseLevels({test::LevelBuilder("Level").Waves({wave, test::MakeWave("W2")})});
    s.Begin();
    s.gw().Run(2.6f);
    GameObject* placed = test::FindNamed("W1(Clone)");
    ASSERT_NE(placed, nullptr);

    // Removes the active enemy first, leaving the inactive one as the only child.
    Destroy(placed->transform()->GetChild(1)->gameObject());
    s.gw().Run(5);
    EXPECT_EQ(CountNamed("W1(Clone)"), 1) << "an inactive enemy did not count";
    EXPECT_FALSE(PlaySession::Shown(PlaySession::ui().wavePanel));

    Destroy(placed->transform()->GetChild(0)->gameObject());
    // Two frames are needed: one for the removal to take effect and one for the wave to notice
    // that it has no children and report its end.
    s.gw().Step(2);
    EXPECT_EQ(CountNamed("W1(Clone)"), 0);
    EXPECT_EQ(PlaySession::WaveText(), "Wave: 2");
    s.gw().Run(2.6f);
    EXPECT_EQ(CountNamed("W2(Clone)"), 1);
}
