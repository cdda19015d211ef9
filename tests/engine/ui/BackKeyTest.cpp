// The back key: the screen whose back key was enabled last answers each press once;
// closing it hands the key back; one without bindings takes the press.

#include "UiTestSupport.h"

#include "engine/ui/BackKey.h"

#include <gtest/gtest.h>

using namespace engine;

namespace test {

// Closes its own screen and opens another, as a pause button opens the pause menu.
class Switcher : public Behaviour {
    SL_COMPONENT(Switcher, Behaviour)
public:
    Ref<GameObject> open;
    void Switch() {
        gameObject()->SetActive(false);
        open->SetActive(true);
    }
};

}  // namespace test

SL_REFLECT(test::Switcher) {
    t.Method("Switch", &test::Switcher::Switch);
}

namespace {

struct BackWorld : test::UiWorld {
    // A screen with a back key that counts its presses on a recorder.
    GameObject* Screen(const std::string& name, test::Recorder*& presses) {
        GameObject* go = GameObject::Create(name);
        presses = go->AddComponent<test::Recorder>();
        go->AddComponent<BackKey>()->onBack.push_back(test::Bind(presses, "Click"));
        return go;
    }
    void PressBack() {
        input.KeyDown(KeyCode::Escape);
        Step();
        input.KeyUp(KeyCode::Escape);
        Step();
    }
};

}  // namespace

TEST(BackKeyTest, TheScreenOpenedLastAnswersAndClosingItHandsTheKeyBack) {
    BackWorld w;
    test::Recorder *play, *menu;
    w.Screen("Play", play);
    GameObject* menuScreen = w.Screen("Menu", menu);
    menuScreen->SetActive(false);
    w.PressBack();
    EXPECT_EQ(play->clicks, 1);

    menuScreen->SetActive(true);
    w.PressBack();
    EXPECT_EQ(menu->clicks, 1);
    EXPECT_EQ(play->clicks, 1);

    menuScreen->SetActive(false);
    w.PressBack();
    EXPECT_EQ(play->clicks, 2);

    // A back key without bindings takes the press and does nothing.
    GameObject::Create("Offer")->AddComponent<BackKey>();
    w.Step();
    w.PressBack();
    EXPECT_EQ(play->clicks, 2);
    EXPECT_EQ(menu->clicks, 1);
}

TEST(BackKeyTest, TheScreenABackKeyOpensDoesNotAnswerTheSamePress) {
    BackWorld w;
    test::Recorder* menu;
    GameObject* menuScreen = w.Screen("Menu", menu);
    w.Step();  // started, so it would update in the frame it is opened again
    menuScreen->SetActive(false);
    GameObject* play = GameObject::Create("Play");
    auto* pause = play->AddComponent<test::Switcher>();
    pause->open = Ref<GameObject>(menuScreen);
    play->AddComponent<BackKey>()->onBack.push_back(test::Bind(pause, "Switch"));
    w.Step();

    w.PressBack();
    EXPECT_FALSE(play->activeSelf());
    EXPECT_TRUE(menuScreen->activeSelf());
    EXPECT_EQ(menu->clicks, 0);
    w.PressBack();
    EXPECT_EQ(menu->clicks, 1);
}
