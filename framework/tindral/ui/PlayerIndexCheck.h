#pragma once
// The player index a widget reads: a negative or impossible index is a data warning when
// the scene is checked, and at run time it shows nothing (PlayerData.Get is not asked, so
// a wrong index does not warn every frame).

#include "framework/tindral/framework/IndexedSlots.h"
#include "framework/tindral/framework/PlayerData.h"

#include "engine/core/Reflection.h"

#include <fmt/format.h>

namespace Quarnel::Tindral::UI {

inline bool PlayerIndexValid(int index) {
    return index >= 0 && index <= Framework::kMaxPlayerIndex;
}

inline Framework::PlayerData* PlayerDataFor(int index) {
    return PlayerIndexValid(index) ? Framework::PlayerData::Get(index) : nullptr;
}

inline void CheckPlayerIndex(int index, engine::DataChecker& check) {
    if (!PlayerIndexValid(index))
        check.Warning(fmt::format("playerIndex {} is no player (0 to {}); the widget shows nothing", index,
                                  Framework::kMaxPlayerIndex));
}

}  // namespace Quarnel::Tindral::UI
