/*
 * Writes one player's lives each frame through the inherited number writer; when the index yields
 * no player data, the text keeps what it last showed.
 */
#include "framework/tindral/ui/LivesUI.h"

#include "framework/tindral/ui/PlayerIndexCheck.h"

SL_REFLECT(Quarnel::Tindral::UI::LivesUI) {
    t.Field("playerIndex", &Quarnel::Tindral::UI::LivesUI::playerIndex);
}

namespace Quarnel::Tindral::UI {

void LivesUI::Update() {
    if (const Framework::PlayerData* data = PlayerDataFor(playerIndex)) Show(data->lives);
}

void LivesUI::Validate(engine::DataChecker& check) const {
    NumberTextUI::Validate(check);
    CheckPlayerIndex(playerIndex, check);
}

}  // namespace Quarnel::Tindral::UI
