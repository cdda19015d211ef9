#pragma once
// A carrier for a group or a boss: holds the enemies as children and moves them along
// one of five scripted movements. When its last child is gone it destroys itself and,
// in being destroyed, reports the end of its wave.

#include "engine/core/GameObject.h"
#include "engine/tween/TweenPath.h"

#include <vector>

class DoTweenPath : public engine::Behaviour {
    SL_COMPONENT(DoTweenPath, engine::Behaviour)
public:
    int waveNumber = 0;
    std::vector<engine::Vector3> pathNodes;
    engine::PathType pathTween = engine::PathType::CatmullRom;
    std::vector<engine::Ref<engine::GameObject>> groupsY, groupsX;

    static constexpr float kPathTime = 5.f;
    static constexpr float kGroupTime = 2.f;
    static constexpr float kBossMoveTime = 3.f;
    static constexpr float kBossPause = 4.f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine BoosMovement();
};
