// Buttons and the event system: a tap fires a button's bindings exactly once, and only a
// real click does; the pointer goes to the top-most target and bubbles up to handlers.

#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

#include <gtest/gtest.h>
#include <functional>

using namespace engine;

namespace test {

// Answers clicks on itself and on any child without a handler of its own.
class ClickCounter : public Behaviour, public IPointerClickHandler {
    SL_COMPONENT(ClickCounter, Behaviour)
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

}  // namespace test

SL_REFLECT(test::ClickCounter) {}

namespace {

const Vector2 kInside{270, 480};
const Vector2 kOutside{40, 40};

struct ButtonWorld : test::UiWorld {
    ButtonWorld() {
        image = Panel("Button", {.size = {200, 100}});
        button = image->gameObject()->AddComponent<Button>();
        recorder = GameObject::Create("Menu")->AddComponent<test::Recorder>();
        button->onClick.push_back(test::Bind(recorder, "Click"));
        button->clicked.AddListener([this] { ++native; });
    }
    Image* image;
    Button* button;
    test::Recorder* recorder;
    int native = 0;
};

}  // namespace

TEST(ButtonTest, FiresOncePerClickAndOnlyForAClick) {
    struct Case {
        const char* what;
        std::function<void(test::UiWorld&)> gesture;
        int clicks;
    };
    const Case cases[] = {
        {"tap", [](test::UiWorld& w) { w.Tap(kInside); }, 1},
        {"two taps", [](test::UiWorld& w) { w.Tap(kInside), w.Tap(kInside); }, 2},
        {"held a while", [](test::UiWorld& w) { w.Press(kInside), w.Step(30), w.Release(kInside); }, 1},
        {"released outside",
         [](test::UiWorld& w) { w.Press(kInside), w.Move(kOutside), w.Release(kOutside); }, 0},
        {"pressed outside, released inside",
         [](test::UiWorld& w) { w.Press(kOutside), w.Move(kInside), w.Release(kInside); }, 0},
        {"out and back in before release",
         [](test::UiWorld& w) { w.Press(kInside), w.Move(kOutside), w.Move(kInside), w.Release(kInside); },
         1},
        {"tap beside the button",
         [](test::UiWorld& w) {
             w.Tap({kInside.x + 101, kInside.y});
         },
         0},
    };
    for (const Case& c : cases) {
        ButtonWorld w;
        c.gesture(w);
        w.Step(2);
        EXPECT_EQ(w.recorder->clicks, c.clicks) << c.what;
        EXPECT_EQ(w.native, c.clicks) << c.what << " (native listener)";
    }
}

TEST(ButtonTest, ButtonsThatCannotBeUsedDoNotFire) {
    struct Case {
        const char* what;
        std::function<void(ButtonWorld&)> disable;
    };
    const Case cases[] = {
        {"not interactable", [](ButtonWorld& w) { w.button->interactable = false; }},
        {"component disabled", [](ButtonWorld& w) { w.button->SetEnabled(false); }},
        {"object inactive", [](ButtonWorld& w) { w.button->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        ButtonWorld w;
        c.disable(w);
        w.Tap(kInside);
        w.button->Press();
        EXPECT_EQ(w.recorder->clicks, 0) << c.what;
        EXPECT_EQ(w.native, 0) << c.what;
    }
}

TEST(ButtonTest, TintShowsPressedAndDisabledStates) {
    ButtonWorld w;
    w.button->pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    w.button->disabledColor = Color(1, 1, 1, 0.25f);
    w.Step();
    EXPECT_EQ(w.image->stateTint(), Color::White());
    w.Press(kInside);
    EXPECT_EQ(w.image->stateTint(), w.button->pressedColor);
    w.Move(kOutside);
    EXPECT_EQ(w.image->stateTint(), Color::White()) << "held, but off the button";
    w.Move(kInside);
    EXPECT_EQ(w.image->stateTint(), w.button->pressedColor);
    w.Release(kInside);
    EXPECT_EQ(w.image->stateTint(), Color::White());
    w.button->interactable = false;  // written directly: seen at the next input pass
    w.Step();
    EXPECT_EQ(w.image->stateTint(), w.button->disabledColor);
    EXPECT_EQ(w.image->drawnColor(), Color(1, 1, 1, 0.25f));
}

TEST(EventSystemTest, TheTopMostTargetTakesThePointerAndClicksBubbleUp) {
    ButtonWorld w;
    // A label over the button catches the pointer; with no handler of its own the click
    // goes up to the button.
    w.Panel("Label", {.size = {50, 20}}, w.image->rectTransform());
    w.Tap(kInside);
    EXPECT_EQ(w.recorder->clicks, 1) << "through the label";

    // A later sibling covering the button is on top of it and takes the tap...
    Image* cover = w.Panel("Cover", {.size = {400, 400}});
    auto* counter = cover->gameObject()->AddComponent<test::ClickCounter>();
    w.Tap(kInside);
    EXPECT_EQ(w.recorder->clicks, 1);
    EXPECT_EQ(counter->clicks, 1);
    // ...unless it is not a raycast target.
    cover->raycastTarget = false;
    w.Tap(kInside);
    EXPECT_EQ(w.recorder->clicks, 2);

    // A canvas with a higher sorting order is on top although it comes first.
    GameObject* popupRoot = GameObject::Create("Popup");
    popupRoot->transform()->SetAsFirstSibling();
    auto* popup = popupRoot->AddComponent<Canvas>();
    popup->scaler.referenceResolution = {540, 960};
    popup->sortingOrder = 1;
    Image* dialog = w.Panel("Dialog", {.size = {300, 300}});
    dialog->transform()->SetParent(popupRoot->transform(), false);
    auto* dialogCounter = dialog->gameObject()->AddComponent<test::ClickCounter>();
    w.Tap(kInside);
    EXPECT_EQ(dialogCounter->clicks, 1);
    EXPECT_EQ(w.recorder->clicks, 2);
    // At the same sorting order the canvas later in the hierarchy is on top.
    popup->sortingOrder = 0;
    w.Tap(kInside);
    EXPECT_EQ(w.recorder->clicks, 3);
    EXPECT_EQ(dialogCounter->clicks, 1);
}

TEST(EventSystemTest, PressingSelectsAndThePointerIsSeenOverTheUi) {
    ButtonWorld w;
    Image* panel = w.Panel("Panel", {.position = {0, 300}, .size = {200, 100}});
    w.Step();
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr);
    w.Press(kInside);
    EXPECT_EQ(w.events->currentSelectedGameObject(), w.button->gameObject()) << "selected on the press";
    EXPECT_TRUE(w.events->IsPointerOverGameObject());
    w.Release(kInside);
    EXPECT_EQ(w.events->currentSelectedGameObject(), w.button->gameObject()) << "and stays selected";
    w.Tap(test::CentreOf(panel->rectTransform()));
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr) << "pressing something else clears it";
    EXPECT_TRUE(w.events->IsPointerOverGameObject());
    w.Tap(kInside);
    w.Tap(kOutside);
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr) << "pressing nothing clears it";
    EXPECT_FALSE(w.events->IsPointerOverGameObject());

    w.button->interactable = false;
    w.Tap(kInside);
    EXPECT_EQ(w.events->currentSelectedGameObject(), nullptr)
        << "a button that cannot be used is not selected";
}
