#pragma once
// SpeedRunUI: the speed-run clock (GameData.GetSpeedRun(), "HH:MM:SS"), read and written
// when created and every frame. The clock runs on unscaled time and stops while the game
// is paused; it only advances while some widget reads it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Quarnel::Tindral::UI {

class SpeedRunUI : public engine::Behaviour {
    SL_COMPONENT(SpeedRunUI, engine::Behaviour)
public:
    // When not set, the Text on the same object, taken when the widget is created.
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;

private:
    void Write();
};

}  // namespace Quarnel::Tindral::UI
