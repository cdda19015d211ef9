#pragma once
// A quit operation for buttons.

#include "engine/core/GameObject.h"

class ApplicationManager : public engine::Behaviour {
    SL_COMPONENT(ApplicationManager, engine::Behaviour)
public:
    void Quit();
};
