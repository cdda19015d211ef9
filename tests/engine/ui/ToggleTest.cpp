// Toggles and toggle groups: a click flips a toggle, its mark shows its state, and a group
// keeps at most one toggle on (exactly one unless switching off is allowed).

#include "UiTestSupport.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Three 100×50 toggles in a row: "Drag" (on), "Tap" and "Other", in group "Controls".
struct ToggleWorld : test::UiWorld {
    // With `grouped` false the group still exists but the toggles are not assigned to it, so each
    // one changes on its own.
    explicit ToggleWorld(bool grouped = true, bool allowSwitchOff = false) {
        // Built inactive and then activated, as a loaded scene is.
        RectTransform* root = Rect("Controls", {.size = {300, 50}});
        root->gameObject()->SetActive(false);
        group = root->gameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        const char* names[3] = {"Drag", "Tap", "Other"};
        for (int i = 0; i < 3; ++i) {
            RectTransform* rt = Rect(
                names[i], {.position = {-100.f + 100.f * static_cast<float>(i), 0}, .size = {100, 50}}, root);
            rt->gameObject()->AddComponent<Image>();
            Image* mark = Panel("Checkmark", {.size = {20, 20}}, rt);
            // The mark lies over the middle of its toggle, just where At() points. As a raycast
            // target it would take the tap in place of the toggle's image.
            mark->raycastTarget = false;
            Toggle* t = rt->gameObject()->AddComponent<Toggle>();
            // Written while the objects are inactive, so this is the starting state and not a
            // change: the log is still empty when the constructor returns.
            t->isOn = i == 0;
            t->graphic = mark;
            if (grouped) t->group = group;
            // The log keeps the order of the calls across all three toggles, which lets a test
            // check who was told first. The listener holds `this`, so the world has to stay where
            // it was built.
            t->valueChanged.AddListener(
                [this, name = std::string(names[i])](bool on) { log += name + (on ? ":on " : ":off "); });
            toggles[i] = t;
            marks[i] = mark;
        }
        root->gameObject()->SetActive(true);
        Step();
    }
    // Screen position of a toggle's centre: the canvas centre is (270, 480), and the first toggle
    // is 100 to the left of it, at 170.
    Vector2 At(int i) const { return {170.f + 100.f * static_cast<float>(i), 480}; }
    // Names in the order the group returns them, each followed by a space; an empty string when
    // none is on.
    std::string OnNames() const {
        std::string s;
        for (Toggle* t : group->ActiveToggles()) s += t->name() + " ";
        return s;
    }
    ToggleGroup* group;
    Toggle* toggles[3];
    Image* marks[3];
    std::string log;
};

}  // namespace

TEST(ToggleTest, AGroupKeepsExactlyOneOn) {
    ToggleWorld w;
    EXPECT_EQ(w.OnNames(), "Drag ");
    w.Tap(w.At(1));
    EXPECT_EQ(w.OnNames(), "Tap ");
    // The toggle that goes off reports before the one that goes on, so listeners never hear of two
    // being on at once.
    EXPECT_EQ(w.log, "Drag:off Tap:on ");
    EXPECT_FLOAT_EQ(w.marks[0]->stateAlpha(), 0) << "the mark of a toggle that is off is hidden";
    EXPECT_FLOAT_EQ(w.marks[1]->stateAlpha(), 1);

    w.log.clear();
    w.Tap(w.At(1));
    EXPECT_EQ(w.OnNames(), "Tap ") << "the only one on cannot be switched off";
    EXPECT_EQ(w.log, "");

    w.toggles[2]->SetIsOn(true);
    EXPECT_EQ(w.OnNames(), "Other ");
    EXPECT_EQ(w.log, "Tap:off Other:on ");
    w.log.clear();
    // The silence covers both sides of the switch: "Other" goes off without a call as well.
    w.toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(w.OnNames(), "Drag ");
    EXPECT_EQ(w.log, "") << "nobody hears it";
    w.toggles[1]->isOn = true;  // a direct write: picked up at the next input pass
    // The group evens out a direct write during this frame, and the listeners are called then, in
    // the same order as after a tap.
    w.Step();
    EXPECT_EQ(w.OnNames(), "Tap ");
    EXPECT_EQ(w.log, "Drag:off Tap:on ");
}

TEST(ToggleTest, AllowSwitchOffLetsTheLastOneGoOff) {
    ToggleWorld w(true, true);
    w.Tap(w.At(0));
    EXPECT_EQ(w.OnNames(), "");
    EXPECT_FALSE(w.group->AnyTogglesOn());
    w.Tap(w.At(2));
    w.Tap(w.At(1));
    EXPECT_EQ(w.OnNames(), "Tap ") << "still exclusive";
    w.group->SetAllTogglesOff();
    EXPECT_EQ(w.OnNames(), "");
    // The taps give Drag:off, then Other:on, then Other:off with Tap:on. The last entry comes from
    // SetAllTogglesOff, which does notify.
    EXPECT_EQ(w.log, "Drag:off Other:on Other:off Tap:on Tap:off ");
}

TEST(ToggleTest, ToggleBindingsGetTheState) {
    ToggleWorld w(false);
    auto* recorder = GameObject::Create("Settings")->AddComponent<test::Recorder>();
    // One target method takes the new state and the other takes nothing; both are bound to the
    // same toggle to show that either form is called on every change.
    w.toggles[1]->onValueChanged.push_back(test::Bind(recorder, "State"));
    w.toggles[1]->onValueChanged.push_back(test::Bind(recorder, "Click"));
    w.Tap(w.At(1));
    w.Tap(w.At(1));
    EXPECT_EQ(recorder->states, (std::vector<bool>{true, false}));
    EXPECT_EQ(recorder->clicks, 2) << "a method without an argument is called too";
    EXPECT_TRUE(w.toggles[0]->isOn) << "without a group the others do not change";
    // The second tap left the toggle off, so a tap that got through would turn it on.
    w.toggles[1]->interactable = false;
    w.Tap(w.At(1));
    EXPECT_FALSE(w.toggles[1]->isOn);
}

TEST(ToggleTest, AGroupStartsValid) {
    struct Case {
        const char* what;
        std::vector<bool> on;
        bool allowSwitchOff;
        std::string expected;
    };
    const Case cases[] = {
        {"none on: the first goes on", {false, false, false}, false, "Drag "},
        {"none on, allowed", {false, false, false}, true, ""},
        {"two on: the first stays", {false, true, true}, false, "Tap "},
    };
    for (const Case& c : cases) {
        // ToggleWorld fixes which toggle starts on, so the row is built by hand here. The
        // rectangles all lie on top of each other, which does not matter because nothing is
        // tapped.
        test::UiWorld w;
        RectTransform* root = w.Rect("Controls", {});
        root->gameObject()->SetActive(false);
        auto* group = root->gameObject()->AddComponent<ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        for (size_t i = 0; i < c.on.size(); ++i) {
            RectTransform* rt = w.Rect(std::vector<std::string>{"Drag", "Tap", "Other"}[i], {}, root);
            auto* t = rt->gameObject()->AddComponent<Toggle>();
            t->isOn = c.on[i];
            t->group = group;
        }
        // States and group are set before activation, so the group meets an invalid combination
        // when it wakes, as it could in loaded data. "First" means first created: with Tap and
        // Other both on, Tap stays.
        root->gameObject()->SetActive(true);
        w.Step();
        std::string s;
        for (Toggle* t : group->ActiveToggles()) s += t->name() + " ";
        EXPECT_EQ(s, c.expected) << c.what;
    }
}
