#pragma once
// ScoreboardUI: a player's score (PlayerData.scoreboard), eight digits by default.
// Written when enabled and every frame while `update` is set; with `update` clear it
// keeps the score of the moment it was enabled (a results panel).

#include "framework/tindral/ui/NumberTextUI.h"

namespace Quarnel::Tindral::UI {

class ScoreboardUI : public NumberTextUI {
    SL_COMPONENT(ScoreboardUI, NumberTextUI)
public:
    ScoreboardUI() { format = 8; }

    int32_t playerIndex = 0;
    bool update = true;

    // Writes the current score text.
    void _Update();

    void OnEnable() override;
    void Update() override;
    void Validate(engine::DataChecker& check) const override;
};

}  // namespace Quarnel::Tindral::UI
