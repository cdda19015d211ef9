#pragma once
// GameProgressBarUI: the level's progress as the scale of its object along one axis.
// Without `reverse` the bar shows the share still to destroy (progress / progressScale)
// and shrinks to 0; with `reverse` it shows the share done and grows to 1. The other
// axis keeps its scale and the depth scale is written as 0. Refreshed when created and
// every frame; before any progress is counted (scale 0) the bar stays as it is.

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Tindral::UI {

class GameProgressBarUI : public engine::Behaviour {
    SL_COMPONENT(GameProgressBarUI, engine::Behaviour)
public:
    enum class Mode { Horizontal = 0, Vertical = 1 };

    Mode mode = Mode::Horizontal;
    bool reverse = false;

    // The bar's share in [0, 1] for `progress` of `progressScale` (scale not 0).
    static float Share(int32_t progress, int32_t progressScale, bool reverse);

    // Sets the bar's scale from the current progress.
    void _Update();

    void Awake() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;  // the object's own, taken when created
};

}  // namespace Quarnel::Tindral::UI

SL_ENUM(Quarnel::Tindral::UI::GameProgressBarUI::Mode, {"Horizontal", 0}, {"Vertical", 1})
