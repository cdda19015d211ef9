// The privacy gate of the start scene, and the loading screen it passes through: a new
// player is asked, Accept is remembered and leads on to the menu, Reject quits, and the
// next start goes straight to the menu.

#include "MenuSession.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "frontend/SceneLoader.h"
#include "frontend/StartGameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using test::MenuSession;

namespace {

// An empty string stands for no active scene, so a comparison against a scene name fails with a
// readable message instead of dereferencing null.
std::string ActiveScene() {
    return SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->name() : "";
}

}  // namespace

TEST(StartGameSceneTest, ANewPlayerIsAskedAndAnyAnswerButYesAsksAgain) {
    // Only the exact text "yes" counts as consent. "YES" checks that the comparison is
    // case-sensitive, and the empty entry stands for a player with no saved answer.
    for (const char* saved : {"", "no", "YES"}) {
        SCOPED_TRACE(saved);
        test::GameWorld gw;
        // The empty entry writes nothing, so that round runs with the key missing rather than with
        // an empty value stored under it.
        if (*saved) Prefs::SetString("PrivacyPolicyAccepted", saved);
        gw.LoadScene(0);
        gw.Run(2);
        EXPECT_TRUE(MenuSession::Shown("Canvas/PrivacyPanel"));
        EXPECT_EQ(ActiveScene(), "Start") << "waits for the answer";
    }
}

TEST(StartGameSceneTest, AcceptIsStoredAndTheNextStartGoesStraightToTheMenu) {
    test::GameWorld gw;
    gw.LoadScene(0);
    gw.Step();
    test::Tap(gw, MenuSession::At("Canvas/PrivacyPanel/Frame/Accept"));
    EXPECT_EQ(Prefs::GetString("PrivacyPolicyAccepted"), "yes");
    EXPECT_FALSE(MenuSession::Shown("Canvas/PrivacyPanel"));
    EXPECT_TRUE(MenuSession::Shown("LoaderCanvas/LoaderUI"));
    // The bar alone needs 0.9 seconds, so 1.2 leaves about 0.3 seconds for building the scene and
    // switching to it.
    gw.Run(1.2f);
    EXPECT_EQ(ActiveScene(), "MainMenu");

    gw.LoadScene(0);  // the next start
    gw.Step();
    EXPECT_FALSE(MenuSession::Shown("Canvas/PrivacyPanel"));
    gw.Run(1.2f);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST(StartGameSceneTest, RejectQuitsAndStoresNothing) {
    test::GameWorld gw;
    gw.LoadScene(0);
    gw.Step();
    MenuSession::Press("Canvas/PrivacyPanel/Frame/Reject");
    EXPECT_TRUE(Application::quitRequested());
    // Asking for the key, not its value, also rules out a stored refusal such as "no".
    EXPECT_FALSE(Prefs::HasKey("PrivacyPolicyAccepted"));
}

TEST(StartGameSceneTest, ThePolicyLinkOpensThePolicyPage) {
    test::GameWorld gw;
    gw.LoadScene(0);
    gw.Step();
    std::vector<std::string> opened;
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    MenuSession::Press("Canvas/PrivacyPanel/Frame/Policy");
    // The handler holds a reference to the local vector, so it is removed before the first ASSERT:
    // a failed ASSERT returns from the test and would leave the handler pointing at a dead vector.
    Application::SetUrlHandler({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
    EXPECT_NE(opened[0].find("privacy"), std::string::npos) << opened[0];
}

// The bar rises toward the load's progress by at most 1 per second and shows 0.9 before
// it fills, even though the scene is built in a few frames.
TEST(SceneLoaderTest, TheBarRisesForNineTenthsOfASecondThenTheSceneTakesOver) {
    test::GameWorld gw;
    Prefs::SetString("PrivacyPolicyAccepted", "yes");
    gw.LoadScene(0);
    Slider* bar = MenuSession::At("LoaderCanvas/LoaderUI/Progress")->GetComponent<Slider>();
    float last = 0, steepest = 0;
    int frames = 0;
    // The limit of 300 frames, 5 seconds at 60 a second, turns a load that never ends into a
    // failure instead of a hang.
    while (ActiveScene() == "Start" && frames < 300) {
        gw.Step();
        ++frames;
        // The step may have switched scenes, and the slider belongs to the start scene, so it is
        // not read again after that.
        if (ActiveScene() != "Start") break;
        steepest = std::max(steepest, bar->value - last);
        // A full bar is not recorded, so the last value kept is the one shown just before it
        // fills.
        if (bar->value < 1) last = bar->value;
    }
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // One frame may add 1/60, about 0.0167. The extra 0.0001 takes up float rounding.
    EXPECT_LE(steepest, 1.f / 60.f + 1e-4f) << "at most 1 per second of game time";
    EXPECT_GE(frames, 54) << "0.9 seconds at 60 frames a second";
    // 54 frames go to the bar, which leaves eight for the build and the switch.
    EXPECT_LE(frames, 62);
    EXPECT_FLOAT_EQ(last, 0.9f) << "the bar stops at 0.9 before it fills";
}

TEST(SceneLoaderTest, ASecondRequestWhileLoadingIsIgnored) {
    test::GameWorld gw;
    // No answer is stored, so the scene waits at the privacy panel and starts no load of its own
    // that could get in the way of the two requests below.
    gw.LoadScene(0);
    gw.Step();
    LogCapture log;
    SceneLoader::Instance->LoadScene(1);
    SceneLoader::Instance->LoadScene(2);
    EXPECT_TRUE(log.Contains("already loading"));
    gw.Run(1.2f);
    // Scene 1 is the menu. Ending there shows that the first request won and the second was
    // neither run nor queued.
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST(SceneLoaderTest, ALoadThatFailsPutsTheLoadingScreenAway) {
    test::GameWorld gw;
    gw.LoadScene(0);
    gw.Step();
    // The load of index 9 is expected to fail. The loading screen must then go away, or it would
    // cover a start scene that is still active.
    SceneLoader::Instance->LoadScene(9);
    gw.Step(3);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_FALSE(MenuSession::Shown("LoaderCanvas/LoaderUI"));
}
