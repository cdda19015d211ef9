#pragma once
// Timing: the frame rate, vertical sync and time scale of the level while the component
// is enabled (the platform defaults come back when it is disabled), and the class-wide
// pause that remembers the time scale it interrupted.

#include "engine/core/GameObject.h"

#include <cstdint>

namespace Quarnel::Tindral::Framework {

class Timing : public engine::Behaviour {
    SL_COMPONENT(Timing, engine::Behaviour)
public:
    // Frame rate asked of the platform; -1 is the platform's default.
    int32_t targetFrameRate = -1;
    float timeScale = 1;
    // Display refreshes per frame; 0 is no vertical sync.
    int32_t vSyncCount = 0;

    // The time scale to restore on resume; -1 until first captured.
    static inline float _timeScale = -1;

    // True while the time scale is 0.
    static bool Paused();
    // true: remembers the current time scale (unless it is already 0) and sets 0;
    // false: sets the remembered time scale.
    static void SetPaused(bool paused);

    void OnEnable() override;
    void OnDisable() override;
    void Validate(engine::DataChecker& check) const override;

    // Values outside what the platform takes are logged and replaced by its defaults.
    void Apply() const;

private:
    static void CaptureTimeScale();
};

}  // namespace Quarnel::Tindral::Framework
