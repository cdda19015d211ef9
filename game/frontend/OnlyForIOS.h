#pragma once
// Hides a scene object meant for another mobile platform before its first frame.

#include "engine/core/GameObject.h"

class OnlyForIOS : public engine::Behaviour {
    SL_COMPONENT(OnlyForIOS, engine::Behaviour)
public:
    void Start() override;
};
