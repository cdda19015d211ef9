#pragma once
// On the root of a wave template: places the wave, shows the optional danger-zone
// warning, and reports the wave's end once the root has no children left.

#include "engine/core/GameObject.h"

class WaveController : public engine::Behaviour {
    SL_COMPONENT(WaveController, engine::Behaviour)
public:
    float xPos = 0, yPos = 0, zRot = 0;
    bool haveDangerZone = false;
    engine::Ref<engine::GameObject> dangerZonePanel;

    static constexpr float kDangerZoneTime = 2.5f;

    void Start() override;
    void Update() override;
    engine::Routine DangerZone();

    // True when the object's root carries one of the components that report a wave's end.
    static bool HasEndReporter(const engine::GameObject* waveRoot);
};
