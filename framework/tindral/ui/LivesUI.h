#pragma once
// LivesUI: a player's lives (PlayerData.lives), written every frame.

#include "framework/tindral/ui/NumberTextUI.h"

namespace Quarnel::Tindral::UI {

class LivesUI : public NumberTextUI {
    SL_COMPONENT(LivesUI, NumberTextUI)
public:
    int32_t playerIndex = 0;

    void Update() override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Quarnel::Tindral::UI
