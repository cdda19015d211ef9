#pragma once
// The settings screen shared by the main menu and the pause menu: the control type
// (drag or tap, a toggle group whose toggles are named after the saved value, "Drag"
// for drag control), the effects and music volumes, and a back button. Its first child
// is the settings panel. The canvas survives scene loads; the one a newer scene brings
// takes over and the older one goes, so exactly one is left however often the scenes
// change.

#include "engine/core/GameObject.h"

#include <string>

namespace engine {
class Slider;
class ToggleGroup;
}  // namespace engine

class PersistentCanvas : public engine::Behaviour {
    SL_COMPONENT(PersistentCanvas, engine::Behaviour)
public:
    static PersistentCanvas* instance;

    engine::Ref<engine::ToggleGroup> tGroup;
    engine::Ref<engine::Slider> volumeSlider, musicSlider;
    engine::Ref<engine::GameObject> dragActiveDot, tapActiveDot;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Brings the controls in line with the saved values.
    void LoadSavedValues();
    void ToggleSelected();
    void BackBtn();
    void Destroy();

    // The pause menu's way in and out (the main menu opens the panel as one of its own).
    void OpenSettings();
    void CloseSettings();

    void Validate(engine::DataChecker& check) const override;

private:
    void ShowControlType(const std::string& name);
};
