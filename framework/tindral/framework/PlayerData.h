#pragma once
// PlayerData: score and lives per player index, in class-wide storage that exists from
// the first Get until the process ends. The framework never removes or resets an entry,
// so score and lives carry over from scene to scene unless the game writes them.

#include "framework/tindral/framework/Config.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quarnel::Tindral::Framework {

class PlayerData {
public:
    // Lives a new entry starts with; changing it later leaves existing entries alone.
    static inline int32_t defaultLives = 3;

    int32_t scoreboard = 0;
    int32_t lives = defaultLives;
    Config custom;

    // The entry for player `index`, created on first use (scoreboard 0, lives =
    // defaultLives at that moment); none for a negative index.
    static PlayerData* Get(int index);

    // The slots made so far (empty until the first Get); a slot stays empty until its
    // index is asked for.
    static inline std::vector<std::unique_ptr<PlayerData>> _data;
};

}  // namespace Quarnel::Tindral::Framework
