#pragma once
// GameData: class-wide figures of the running game, kept from first use until the
// process ends and never reset by the framework except where said.

#include <cstdint>
#include <string>

namespace Quarnel::Tindral::Framework {

class GameData {
public:
    GameData() = delete;

    // Sum of the body counts of everything destroyed by the collision state.
    static inline int32_t bodyCount = 0;
    // Objects of the current level still to be dealt with: spawns still pending plus
    // tracked objects still enabled. Reset by SpawnerBase::ProgressCounter::Reset().
    static inline int32_t progress = 0;
    // Everything counted into `progress` since the last reset; it never goes down.
    static inline int32_t progressScale = 0;
    // Seconds on the speed-run clock.
    static inline float speedRun = 0;
    // Unscaled time at the previous clock reading; 0 until the clock is first read.
    static inline float _unscaledTime = 0;

    // Advances the speed-run clock and returns the time it showed before this reading
    // as "HH:MM:SS" (whole seconds; hours of the day, so 24 hours wrap to 00). Time that
    // passes while the time scale is 0 is not counted; the clock advances only when read.
    static std::string GetSpeedRun();
};

}  // namespace Quarnel::Tindral::Framework
