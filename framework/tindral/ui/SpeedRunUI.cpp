#include "framework/tindral/ui/SpeedRunUI.h"

#include "framework/tindral/framework/GameData.h"

SL_REFLECT(Quarnel::Tindral::UI::SpeedRunUI) {}

namespace Quarnel::Tindral::UI {

void SpeedRunUI::Awake() {
    TextWidget::Awake();
    Read();
}

void SpeedRunUI::Update() {
    Read();
}

// The clock advances when read, so it is read even without a text to show it on.
void SpeedRunUI::Read() {
    Write(Framework::GameData::GetSpeedRun());
}

}  // namespace Quarnel::Tindral::UI
