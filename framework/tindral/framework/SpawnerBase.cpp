/*
 * Counts a level's remaining work in GameData: planned spawns add to it, and a tracked object
 * takes one off when disabled. Awake has to run before OnEnable, which raises resetCounter and so
 * blocks the reset.
 */
#include "framework/tindral/framework/SpawnerBase.h"

#include "framework/tindral/framework/GameData.h"

#include "engine/core/Log.h"

SL_REFLECT(Quarnel::Tindral::Framework::SpawnerBase) {}
SL_REFLECT(Quarnel::Tindral::Framework::SpawnerBase::ProgressCounter) {}

namespace Quarnel::Tindral::Framework {

void SpawnerBase::ProgressCounter::Reset() {
    if (resetCounter != 0) return;
    GameData::progress = 0;
    GameData::progressScale = 0;
}

void SpawnerBase::ProgressCounter::OnDisable() {
    --GameData::progress;
}

void SpawnerBase::Awake() {
    ProgressCounter::Reset();
}

void SpawnerBase::OnEnable() {
    ++spawners;
    ++ProgressCounter::resetCounter;
}

void SpawnerBase::OnDisable() {
    --spawners;
    --ProgressCounter::resetCounter;
}

void SpawnerBase::CountPlannedSpawns(int count) const {
    if (count < 0) {
        engine::Log::Warning("Spawner '{}': a spawn count of {} counts nothing towards the level's progress",
                             name(), count);
        return;
    }
    // Planning 5 spawns raises both by 5; once two tracked objects are disabled, progress is 3 and
    // the scale still 5.
    GameData::progress += count;
    GameData::progressScale += count;
}

void SpawnerBase::TrackSpawn(engine::GameObject* spawned) {
    // A second counter would take two off for one object.
    if (!spawned || spawned->GetComponent<ProgressCounter>()) return;
    spawned->AddComponent<ProgressCounter>();
}

}  // namespace Quarnel::Tindral::Framework
