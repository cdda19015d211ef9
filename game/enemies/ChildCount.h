#pragma once
// A group inside a wave: once every object under it is gone, it activates a follow-up
// group and removes itself.

#include "engine/core/GameObject.h"

class ChildCount : public engine::Behaviour {
    SL_COMPONENT(ChildCount, engine::Behaviour)
public:
    bool startAnotherWave = false;
    engine::Ref<engine::GameObject> otherObj;

    void Update() override;
};
