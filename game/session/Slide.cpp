/*
 * Looks up the Image on its own object once, then copies the slider's value into its fill each
 * frame.
 */
#include "session/Slide.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

SL_REFLECT(Slide) {
    t.Field("slider", &Slide::slider);
}

void Slide::Start() {
    Filler_ = Ref<Image>(GetComponent<Image>());
}

void Slide::Update() {
    if (Filler_ && slider) Filler_->fillAmount = slider->value;
}
