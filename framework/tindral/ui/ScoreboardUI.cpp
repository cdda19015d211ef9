/*
 * Writes one player's score through the inherited Show, once on enabling and then every frame
 * while `update` is set.
 */
#include "framework/tindral/ui/ScoreboardUI.h"

#include "framework/tindral/framework/PlayerData.h"
#include "framework/tindral/ui/PlayerIndexCheck.h"

SL_REFLECT(Quarnel::Tindral::UI::ScoreboardUI) {
    using C = Quarnel::Tindral::UI::ScoreboardUI;
    t.Field("playerIndex", &C::playerIndex).Field("update", &C::update);
}

namespace Quarnel::Tindral::UI {

// With an index out of range or no data for the player, Show is not called and the text keeps its
// last content.
void ScoreboardUI::_Update() {
    if (const Framework::PlayerData* data = PlayerDataFor(playerIndex)) Show(data->scoreboard);
}

void ScoreboardUI::OnEnable() {
    _Update();
}

void ScoreboardUI::Update() {
    if (update) _Update();
}

void ScoreboardUI::Validate(engine::DataChecker& check) const {
    NumberTextUI::Validate(check);
    CheckPlayerIndex(playerIndex, check);
}

}  // namespace Quarnel::Tindral::UI
