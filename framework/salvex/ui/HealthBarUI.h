#pragma once
// HealthBarUI: the players' structural integrity as a bar, scaled along one axis to the
// share of `maximum` left (or, reversed, lost). `maximum` 0 takes the first non-zero
// reading, which is then kept.

#include "framework/salvex/ui/BarScale.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>

namespace Quarnel::Salvex::UI {

class HealthBarUI : public engine::Behaviour {
    SL_COMPONENT(HealthBarUI, engine::Behaviour)
public:
    enum class Mode { Horizontal = 0, Vertical = 1 };

    // The players' PlayersGroup id.
    std::string id = "Player 1";
    Mode mode = Mode::Horizontal;
    int32_t maximum = 0;
    // Kept with the settings: every player of the id is summed whatever its value.
    bool selectedPlayerOnly = true;
    bool reverse = false;
    engine::Transform* _transform = nullptr;

    void Awake() override;
    void Update() override;

private:
    void Draw();
};

}  // namespace Quarnel::Salvex::UI

SL_ENUM(Quarnel::Salvex::UI::HealthBarUI::Mode, {"Horizontal", 0}, {"Vertical", 1})
