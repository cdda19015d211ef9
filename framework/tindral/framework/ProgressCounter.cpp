/*
 * Adds its object to the level's progress figures on enable and takes it out on disable, standing
 * aside when a spawner's counter sits on the same object.
 */
#include "framework/tindral/framework/ProgressCounter.h"

#include "framework/tindral/framework/GameData.h"

SL_REFLECT(Quarnel::Tindral::Framework::ProgressCounter) {
    t.Field("_progressCounter", &Quarnel::Tindral::Framework::ProgressCounter::_progressCounter);
}

namespace Quarnel::Tindral::Framework {

void ProgressCounter::Awake() {
    SpawnerBase::ProgressCounter::Reset();
}

void ProgressCounter::OnEnable() {
    if (_progressCounter) return;
    _progressCounter = GetComponent<SpawnerBase::ProgressCounter>();
    if (_progressCounter) return;
    ++SpawnerBase::ProgressCounter::resetCounter;
    ++GameData::progress;
    ++GameData::progressScale;
}

void ProgressCounter::OnDisable() {
    if (_progressCounter) return;
    --SpawnerBase::ProgressCounter::resetCounter;
    // progressScale is left alone: from zero, three objects enabled and one disabled give progress
    // 2 and progressScale 3.
    --GameData::progress;
}

}  // namespace Quarnel::Tindral::Framework
