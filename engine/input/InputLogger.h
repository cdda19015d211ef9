#pragma once
// A debugging aid: logs every touch phase change and key press it sees, so a recorded
// or real session shows what reached the game ("Touch 0 Began at (270, 480)").

#include "engine/core/GameObject.h"

namespace engine {

class InputLogger : public Behaviour {
    SL_COMPONENT(InputLogger, Behaviour)
public:
    bool logStationary = false;
    void Update() override;
};

}  // namespace engine
