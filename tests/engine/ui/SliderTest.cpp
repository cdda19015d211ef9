// Sliders: dragging sets the value along the slider, whole numbers snap, every change
// notifies the bindings and listeners once, and the fill and handle show the value.

#include "UiTestSupport.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a slider by pointer and from code, and checks its value, its notifications and its
// visuals against each other. SliderWorld builds the track, fill and handle in any direction with
// a range of 0 to 10, and records each change twice, through a data binding and through a native
// listener. Tests aim the pointer with At(), which turns a fraction of the track into a screen
// point. Writes through SetValue show at once, while direct writes to the fields need a Step.
const test::Placement kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// A 400×40 slider in the middle of the screen: x from 70 to 470, y from 460 to 500.
struct SliderWorld : test::UiWorld {
    explicit SliderWorld(SlideDirection direction = SlideDirection::LeftToRight) {
        const bool vertical = AxisOf(direction) == 1;
        RectTransform* root = Rect("Slider", {.size = vertical ? Vector2(40, 400) : Vector2(400, 40)});
        root->gameObject()->AddComponent<Image>();
        RectTransform* fillArea = Rect("Fill Area", kStretch, root);
        fill = Rect("Fill", kStretch, fillArea);
        RectTransform* handleArea = Rect("Handle Slide Area", kStretch, root);
        // The handle is 20 long along the slider's axis, so at value 5 it covers x 260 to 280 on a
        // horizontal slider.
        handle = Rect("Handle", {.size = vertical ? Vector2(0, 20) : Vector2(20, 0)}, handleArea);
        handle->gameObject()->AddComponent<Image>();
        slider = root->gameObject()->AddComponent<Slider>();
        slider->direction = direction;
        slider->maxValue = 10;
        slider->fillRect = fill;
        slider->handleRect = handle;
        recorder = GameObject::Create("Listener")->AddComponent<test::Recorder>();
        slider->onValueChanged.push_back(test::Bind(recorder, "Value"));
        // The lambda holds this, so the world must stay where it was built and not be copied or
        // moved while the slider lives.
        slider->valueChanged.AddListener([this](float v) { native.push_back(v); });
        Step();
    }
    // The screen point at a fraction of the slider's length.
    Vector2 At(float fraction) const {
        // Always measured from the left or the bottom, even for reversed directions. 0.75 gives x
        // 70 + 300 = 370, and fractions outside 0 to 1 give points beyond the ends.
        return AxisOf(slider->direction) == 0 ? Vector2(70 + 400 * fraction, 480)
                                              : Vector2(270, 280 + 400 * fraction);
    }
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    test::Recorder* recorder;
    std::vector<float> native;
};

}  // namespace

TEST(SliderTest, DraggingSetsTheValueAndNotifiesEachChange) {
    SliderWorld w;
    w.Press(w.At(0.25f));
    EXPECT_FLOAT_EQ(w.slider->value, 2.5f) << "pressing the track jumps there";
    for (float f : {0.35f, 0.5f, 0.75f}) w.Move(w.At(f));
    w.Release(w.At(0.75f));
    EXPECT_FLOAT_EQ(w.slider->value, 7.5f);
    // One entry for the press and one for each move. The release is at the last move's point, so
    // it adds nothing.
    EXPECT_EQ(w.recorder->values, (std::vector<float>{2.5f, 3.5f, 5.f, 7.5f}));
    EXPECT_EQ(w.native, w.recorder->values);
    // Brings the layout up to date before the fill's corners are read.
    w.Step();
    EXPECT_FLOAT_EQ(w.fill->anchorMax.x, 0.75f) << "the fill reaches the value";
    EXPECT_FLOAT_EQ(w.handle->anchorMin.x, 0.75f);
    Vector2 c[4];
    w.fill->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 370, 1e-3f);

    // The press lands on the handle's centre and leaves the value alone. The end point is x 870,
    // beyond the 540 wide screen, and the value must still stop at the maximum.
    w.Drag(w.At(0.75f), w.At(2.f));
    EXPECT_FLOAT_EQ(w.slider->value, 10) << "past the end stays at the maximum";
    w.Drag(w.At(1.f), w.At(-1.f));
    EXPECT_FLOAT_EQ(w.slider->value, 0);
}

TEST(SliderTest, WholeNumbersSnapAndNotifyOnlyWhenTheNumberChanges) {
    struct Case {
        float fraction;
        float value;
    };
    // The fraction times 10 is rounded to the nearest number: 2.4 gives 2 and 2.6 gives 3, and 9.6
    // and 0.4 reach the two ends.
    const Case cases[] = {{0.24f, 2}, {0.26f, 3}, {0.5f, 5}, {0.96f, 10}, {0.04f, 0}};
    for (const Case& c : cases) {
        SliderWorld w;
        w.slider->wholeNumbers = true;
        w.Tap(w.At(c.fraction));
        EXPECT_FLOAT_EQ(w.slider->value, c.value) << "at " << c.fraction;
    }
    SliderWorld w;
    w.slider->wholeNumbers = true;
    w.Press(w.At(0.21f));
    for (float f : {0.22f, 0.23f, 0.24f, 0.27f, 0.28f}) w.Move(w.At(f));
    w.Release(w.At(0.28f));
    // The positions run from 2.1 to 2.8, but the rounded value changes only twice: from 0 to 2 on
    // the press, and to 3 at 0.27.
    EXPECT_EQ(w.recorder->values, (std::vector<float>{2, 3}));
}

TEST(SliderTest, GrabbingTheHandleKeepsWhereItWasHeld) {
    SliderWorld w;
    w.slider->SetValue(5);
    // Puts the handle at its new place before the press has to hit it.
    w.Step();
    w.Press({275, 480});  // on the handle, 5 pixels right of its centre
    EXPECT_FLOAT_EQ(w.slider->value, 5) << "no jump";
    w.Move({315, 480});
    w.Release({315, 480});
    // The pointer moved 40 of 400 pixels, a tenth of the range, so 5 becomes 6. Without the held
    // offset, x 315 would read as 6.125.
    EXPECT_FLOAT_EQ(w.slider->value, 6);
}

TEST(SliderTest, SettingTheValueFromCode) {
    SliderWorld w;
    w.slider->SetValue(4);
    EXPECT_EQ(w.recorder->values, (std::vector<float>{4}));
    EXPECT_FLOAT_EQ(w.handle->anchorMin.x, 0.4f) << "shown at once";
    w.slider->SetValue(4);
    EXPECT_EQ(w.recorder->values.size(), 1u) << "the same value is no change";
    // Moves the visuals but records nothing, so the 6 never appears in the lists below.
    w.slider->SetValueWithoutNotify(6);
    EXPECT_EQ(w.recorder->values.size(), 1u);
    EXPECT_FLOAT_EQ(w.handle->anchorMin.x, 0.6f);
    w.slider->SetValue(25);
    EXPECT_FLOAT_EQ(w.slider->value, 10) << "clamped to the range";

    w.slider->value = 3;  // a direct write is noticed at the next input pass
    EXPECT_EQ(w.recorder->values, (std::vector<float>{4, 10}));
    w.Step();
    EXPECT_EQ(w.recorder->values, (std::vector<float>{4, 10, 3}));
    EXPECT_FLOAT_EQ(w.fill->anchorMax.x, 0.3f);
    w.slider->maxValue = 2;  // so is a range that no longer holds the value
    w.Step();
    EXPECT_FLOAT_EQ(w.slider->value, 2);
    // Pulling the value back into the smaller range is a change like any other and is notified.
    EXPECT_EQ(w.recorder->values.back(), 2);
    EXPECT_EQ(w.native, w.recorder->values);
}

TEST(SliderTest, ReversedVerticalSliderAndFilledImage) {
    SliderWorld w(SlideDirection::TopToBottom);
    w.Tap(w.At(0.9f));  // near the top: near the minimum
    // At() counts from the bottom but the value from the top: (1 - 0.9) * 10 is 1.
    EXPECT_NEAR(w.slider->value, 1, 1e-4f);
    EXPECT_NEAR(w.fill->anchorMin.y, 0.9f, 1e-6f) << "the fill hangs from the top";
    EXPECT_FLOAT_EQ(w.fill->anchorMax.y, 1);

    Image* bar = w.fill->gameObject()->AddComponent<Image>();
    bar->imageType = ImageType::Filled;
    // The image was added after the slider was set up, so this write must look at the fill again.
    // It puts 4 / 10 into fillAmount and resets the anchors to the whole area, otherwise the fill
    // would be shortened twice.
    w.slider->SetValue(4);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.4f) << "a filled image fills instead of stretching";
    EXPECT_EQ(w.fill->anchorMin, Vector2(0, 0));
    EXPECT_EQ(w.fill->anchorMax, Vector2(1, 1));
}

TEST(SliderTest, NotInteractableSliderIgnoresThePointer) {
    SliderWorld w;
    w.slider->interactable = false;
    // Covers the press as well as the moves: the press at 0.2 would make the value jump to 2 on an
    // interactable slider.
    w.Drag(w.At(0.2f), w.At(0.8f));
    EXPECT_FLOAT_EQ(w.slider->value, 0);
    EXPECT_TRUE(w.recorder->values.empty());
}
