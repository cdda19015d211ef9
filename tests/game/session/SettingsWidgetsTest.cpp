// The two small settings widgets: a slider drawn as a filling bar, and an object shown
// exactly while its toggle is off.

#include "support/GameWorld.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "session/Slide.h"
#include "session/Togglescript.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SettingsWidgetsTest, TheBarFillsWithTheSlidersValue) {
    test::GameWorld gw;
    GameObject* sliderObject = GameObject::Create("Slider");
    sliderObject->AddComponent<RectTransform>();
    auto* slider = sliderObject->AddComponent<Slider>();
    GameObject* bar = GameObject::Create("Bar");
    bar->AddComponent<RectTransform>();
    auto* image = bar->AddComponent<Image>();
    // Slide is given only the slider; the Image it fills is the one on its own object, so both
    // components belong on the bar.
    bar->AddComponent<Slide>()->slider = Ref<Slider>(slider);
    // Covers both ends of the range and falls from 1 to 0 at the end, so a bar that could only
    // grow would fail.
    for (float v : {0.25f, 1.f, 0.f}) {
        slider->SetValue(v);
        gw.Step();
        EXPECT_FLOAT_EQ(image->fillAmount, v);
    }
}

TEST(SettingsWidgetsTest, TheObjectShowsExactlyWhileTheToggleIsOff) {
    test::GameWorld gw;
    GameObject* toggleObject = GameObject::Create("Toggle");
    toggleObject->AddComponent<RectTransform>();
    auto* toggle = toggleObject->AddComponent<Toggle>();
    GameObject* shown = GameObject::Create("Shown");
    // The field is called Slider but holds the object to show or hide. The script sits on the
    // toggle's object, so hiding the other one does not deactivate the script.
    toggleObject->AddComponent<Togglescript>()->Slider = Ref<GameObject>(shown);
    // The object starts active, so the first pass must hide it, the second show it and the third
    // hide it again.
    for (bool on : {true, false, true}) {
        toggle->SetIsOn(on);
        gw.Step();
        EXPECT_EQ(shown->activeSelf(), !on) << on;
    }
}
