/*
 * Keeps the speed-run clock by adding up the unscaled time between readings, so it depends on
 * being polled.
 */
#include "framework/tindral/framework/GameData.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarnel::Tindral::Framework {

std::string GameData::GetSpeedRun() {
    const float now = engine::Time::unscaledTime();
    if (_unscaledTime == 0) _unscaledTime = now;
    const float shown = speedRun;
    if (engine::Time::timeScale() > 0) speedRun += now - _unscaledTime;
    // Stored even while the time scale is 0, so a pause that was read through is not added
    // afterwards.
    _unscaledTime = now;

    const int64_t seconds = shown > 0 ? static_cast<int64_t>(std::floor(shown)) : 0;
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

}  // namespace Quarnel::Tindral::Framework
