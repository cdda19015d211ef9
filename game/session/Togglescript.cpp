/*
 * Polls the Toggle on its own object each frame and gives Slider the opposite active state.
 */
#include "session/Togglescript.h"

#include "engine/ui/Toggle.h"

using namespace engine;

SL_REFLECT(Togglescript) {
    t.Field("Slider", &Togglescript::Slider);
}

void Togglescript::Start() {
    toggle_ = Ref<Toggle>(GetComponent<Toggle>());
}

void Togglescript::Update() {
    if (toggle_ && Slider) Slider->SetActive(!toggle_->isOn);
}
