/*
 * Gives one player an extra life on contact with a matching item. The item is matched first and
 * the player looked up next, so the item is consumed only once the life has been counted.
 */
#include "framework/salvex/framework/PickupLife.h"

#include "framework/salvex/framework/PickupContact.h"
#include "framework/tindral/framework/PlayerData.h"

SL_REFLECT(Quarnel::Salvex::Framework::PickupLife) {
    using C = Quarnel::Salvex::Framework::PickupLife;
    t.Field("id", &C::id).Field("playerIndex", &C::playerIndex).Field("text", &C::text);
    t.Field("messengerSettings", &C::messengerSettings);
}

namespace Quarnel::Salvex::Framework {

void PickupLife::OnCollision(CollisionBase2D& collision) {
    Pickup* item = PickupContact::Match(collision, id);
    if (!item) return;
    Tindral::Framework::PlayerData* player = Tindral::Framework::PlayerData::Get(playerIndex);
    if (!player) return;
    player->lives += 1;
    // Shown before Consume, because the text is placed at the item's own position.
    PickupContact::Show(messengerSettings.genericId, text, item->transform()->position());
    PickupContact::Consume(*item);
}

}  // namespace Quarnel::Salvex::Framework
