/*
 * Binds the shared slot helper to the class-wide player array, supplying a default-constructed
 * entry for first use.
 */
#include "framework/tindral/framework/PlayerData.h"

#include "framework/tindral/framework/IndexedSlots.h"

namespace Quarnel::Tindral::Framework {

PlayerData* PlayerData::Get(int index) {
    return GetOrCreateSlot(_data, index, "PlayerData", [] { return std::make_unique<PlayerData>(); });
}

}  // namespace Quarnel::Tindral::Framework
