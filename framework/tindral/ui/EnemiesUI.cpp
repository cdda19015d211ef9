/*
 * Passes the level's remaining progress count to the inherited number writer each frame.
 */
#include "framework/tindral/ui/EnemiesUI.h"

#include "framework/tindral/framework/GameData.h"

SL_REFLECT(Quarnel::Tindral::UI::EnemiesUI) {}

namespace Quarnel::Tindral::UI {

void EnemiesUI::Update() {
    Show(Framework::GameData::progress);
}

}  // namespace Quarnel::Tindral::UI
