#include "framework/tindral/ui/SpeedRunUI.h"

#include "framework/tindral/framework/GameData.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::UI::SpeedRunUI) {
    t.Field("text", &Quarnel::Tindral::UI::SpeedRunUI::text);
}

namespace Quarnel::Tindral::UI {

void SpeedRunUI::Awake() {
    if (!text) text = GetComponent<Text>();
    Write();
}

void SpeedRunUI::Update() {
    Write();
}

void SpeedRunUI::Write() {
    // The clock advances when read, so it is read even without a text to show it on.
    const std::string shown = Framework::GameData::GetSpeedRun();
    if (Text* target = text.get(); target && target->text != shown) target->text = shown;
}

void SpeedRunUI::Validate(DataChecker& check) const {
    if (!text && !GetComponent<Text>())
        check.Warning("has no text to write: set 'text' or add a Text to its object");
}

}  // namespace Quarnel::Tindral::UI
