#pragma once
// The settings canvas shared by the menu and the pause menu: its first child is the
// settings panel with the music and effects volume sliders. It survives scene loads; a
// newcomer replaces it. The control-type toggles come with the front end.

#include "engine/core/GameObject.h"

namespace engine {
class Slider;
}

class PersistentCanvas : public engine::Behaviour {
    SL_COMPONENT(PersistentCanvas, engine::Behaviour)
public:
    static PersistentCanvas* instance;

    engine::Ref<engine::Slider> musicSlider, volumeSlider;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the settings panel with the saved values.
    void OpenSettings();
    void CloseSettings();
    void LoadSavedValues();
    void Destroy();
};
