#pragma once
// SpawnerBase: the base of the framework's spawners, and the level's progress counting.
//
// Progress: GameData::progress counts what is left of the level (spawns still pending
// plus tracked objects still enabled), GameData::progressScale everything counted since
// the last reset. The first spawner or stand-alone counter created in a new level resets
// both, because creation comes before enabling: while any spawner or self-counting
// counter is enabled (`resetCounter` above 0), a reset does nothing.

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Tindral::Framework {

class SpawnerBase : public engine::Behaviour {
    SL_COMPONENT(SpawnerBase, engine::Behaviour)
public:
    // Put on each object a spawner spawns with progress tracking on: disabling it (the
    // object is deactivated or destroyed) takes one off the level's progress.
    class ProgressCounter : public engine::Behaviour {
        SL_COMPONENT(ProgressCounter, engine::Behaviour)
    public:
        // Enabled spawners plus enabled stand-alone counters that count themselves; above
        // 0 while a level's counting is under way.
        static inline int32_t resetCounter = 0;

        // Clears GameData::progress and progressScale unless counting is under way.
        static void Reset();

        void OnDisable() override;
    };

    // Enabled spawners.
    static inline int32_t spawners = 0;

    // The reactions a spawner may replace, in this order. Creation resets the level's
    // progress; a spawner that replaces it performs the reset itself.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // For spawners with progress tracking on: counts `count` planned spawns into the
    // level's progress (when created). A negative count is ignored with a warning.
    void CountPlannedSpawns(int count) const;
    // For spawners with progress tracking on: tracks a spawned object, unless it already
    // carries a counter.
    static void TrackSpawn(engine::GameObject* spawned);
};

}  // namespace Quarnel::Tindral::Framework
