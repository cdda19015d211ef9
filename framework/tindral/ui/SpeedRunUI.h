#pragma once
// SpeedRunUI: the speed-run clock (GameData.GetSpeedRun(), "HH:MM:SS"), read and written
// when created and every frame. The clock runs on unscaled time and stops while the game
// is paused; it only advances while some widget reads it.

#include "framework/tindral/ui/TextWidget.h"

namespace Quarnel::Tindral::UI {

class SpeedRunUI : public TextWidget {
    SL_COMPONENT(SpeedRunUI, TextWidget)
public:
    void Awake() override;
    void Update() override;

private:
    void Read();
};

}  // namespace Quarnel::Tindral::UI
