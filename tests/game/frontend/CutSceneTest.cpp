// The first-play tutorial in the gameplay scene: no level meanwhile, the ship held still
// for 3 seconds and silent for 7, the two drill waves, and the reload into a normal
// level once; later plays start the level at once.

#include "game/session/PlaySession.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "frontend/CutScene.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

#include <gtest/gtest.h>

using namespace engine;
using test::FindNamed;

namespace {

// False both for an object that is gone and for one that is switched off, itself or through a
// parent. So EXPECT_FALSE(Shown(...)) does not tell a destroyed object from a hidden one; the
// tests look up FindNamed where that matters.
bool Shown(const char* name) {
    GameObject* go = FindNamed(name);
    return go && go->activeInHierarchy();
}

// Destroys the enemies but leaves the wave object itself, so the tutorial has to notice that the
// wave is empty and remove it. The ASSERT returns from this helper alone: a wrong name fails the
// test, but its body runs on.
void ClearWave(const char* name) {
    GameObject* wave = FindNamed(name);
    ASSERT_NE(wave, nullptr) << name;
    for (Transform* enemy : wave->transform()->children()) Destroy(enemy->gameObject());
}

class CutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the scene
        // without checking it again.
        ASSERT_NE(gw.LoadFirstPlay(), nullptr);
        gw.Step(2);
        cut = FindNamed("Tutorial")->GetComponent<CutScene>();
    }
    test::GameWorld gw;
    // Belongs to the scene loaded in SetUp and is gone after the reload, so read it before the
    // tutorial ends.
    CutScene* cut = nullptr;
};

}  // namespace

TEST_F(CutSceneTest, TheDrillRunsItsStepsThenTheSceneReloadsAsANormalLevel) {
    EXPECT_TRUE(GameManager::instance->isInTutorialMode);
    EXPECT_EQ(LevelManager::instance, nullptr) << "no level during the tutorial";
    EXPECT_TRUE(Shown("HiText"));
    EXPECT_NEAR(Player::instance->transform()->position().y, -2.65f, 1e-4f);
    EXPECT_FALSE(test::PlaySession::Shown(UiManager::Instance->timeTxt)) << "no clock";

    // Each change is checked from both sides, shortly before and shortly after it is due. The runs
    // add up to 2.85, 3.05, 6.85, 7.05, 11.75, 12.05, 16.95, 17.25 and 20.25 seconds, around
    // changes at 3, 7, 12, 17 and 20.
    gw.Run(2.85f);
    EXPECT_FALSE(PlayerController::instance->enabled()) << "held still for 3 seconds";
    gw.Run(0.2f);
    EXPECT_TRUE(PlayerController::instance->enabled());
    EXPECT_TRUE(Shown("DragText"));
    EXPECT_TRUE(Shown("DragFinger"));

    gw.Run(3.8f);  // 6.9 s
    EXPECT_FALSE(PlayerFiring::instance->enabled()) << "silent for 7 seconds";
    EXPECT_FALSE(Shown("Wave1"));
    gw.Run(0.2f);
    EXPECT_TRUE(PlayerFiring::instance->enabled());
    EXPECT_FALSE(Shown("DragFinger"));
    EXPECT_TRUE(Shown("ShootText"));
    EXPECT_TRUE(Shown("Wave1"));

    ClearWave("Wave1");  // shot down while the text is still up
    gw.Run(4.7f);        // 11.8 s
    EXPECT_EQ(FindNamed("Wave1"), nullptr);
    EXPECT_FALSE(Shown("Wave2")) << "the shoot text runs its 5 seconds";
    gw.Run(0.3f);
    EXPECT_TRUE(Shown("Wave2"));
    EXPECT_TRUE(Shown("PowerText"));

    ClearWave("Wave2");
    gw.Run(4.9f);  // 16.9 s
    EXPECT_FALSE(Shown("FinishText"));
    gw.Run(0.3f);
    EXPECT_TRUE(Shown("FinishText"));
    // The counter stands at 4 while the finish text, the fifth after hi, drag, shoot and power, is
    // on show. The key is still absent here: the tutorial counts as played once this last text is
    // over.
    EXPECT_EQ(cut->textShown, 4);
    EXPECT_FALSE(Prefs::HasKey("FirstTimeGame"));

    gw.Run(3.f);
    EXPECT_EQ(Prefs::GetString("FirstTimeGame"), "no");
    EXPECT_EQ(FindNamed("Tutorial"), nullptr);
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_FALSE(GameManager::instance->isInTutorialMode);
    EXPECT_NE(LevelManager::instance, nullptr) << "a normal level after the reload";
    EXPECT_TRUE(PlayerController::instance->enabled());
    EXPECT_TRUE(PlayerFiring::instance->enabled());
}

TEST_F(CutSceneTest, AWaveThatOutlivesItsTextIsWaitedForAndTheNextComesTheFrameAfter) {
    // Half a second past the end of the shoot text at 12 seconds, with every enemy of wave 1 still
    // alive.
    gw.Run(12.5f);
    EXPECT_TRUE(Shown("Wave1"));
    EXPECT_FALSE(Shown("Wave2")) << "waits for wave 1";
    ClearWave("Wave1");
    int frames = 0;
    // The limit of 10 frames turns a wave that stays into a failed assertion below instead of an
    // endless loop.
    while (FindNamed("Wave1") && frames < 10) {
        gw.Step();
        ++frames;
    }
    ASSERT_EQ(FindNamed("Wave1"), nullptr);
    gw.Step();
    EXPECT_TRUE(Shown("Wave2"));
    EXPECT_TRUE(Shown("PowerText"));

    gw.Run(6.f);  // the power text is over, wave 2 still flies
    EXPECT_FALSE(Shown("FinishText"));
    ClearWave("Wave2");
    gw.Step(4);
    EXPECT_TRUE(Shown("FinishText"));
    // One second into the text's 3, so a text that was hidden or replaced right after it appeared
    // would fail here.
    gw.Run(1.f);
    EXPECT_TRUE(Shown("FinishText")) << "shown once, for its 3 seconds";
}

TEST(CutSceneLaterTest, APlayedTutorialLeavesTheSceneToTheLevel) {
    test::GameWorld gw;
    Prefs::SetString("FirstTimeGame", "no");
    gw.LoadScene(2);
    gw.Step(2);
    EXPECT_EQ(FindNamed("Tutorial"), nullptr);
    EXPECT_NE(LevelManager::instance, nullptr);
}

TEST(CutSceneLaterTest, AnyOtherSavedValuePlaysTheTutorialWithAWarning) {
    test::GameWorld gw;
    Prefs::SetString("FirstTimeGame", "maybe");
    // Capturing starts before the scene loads, because the saved value is judged while the scene
    // starts.
    LogCapture log;
    gw.LoadScene(2);
    gw.Step(2);
    EXPECT_TRUE(GameManager::instance->isInTutorialMode);
    EXPECT_TRUE(log.Contains("FirstTimeGame holds", LogLevel::Warning));
}
