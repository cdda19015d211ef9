#pragma once
// StartOffCamera: when enabled, moves its object just outside one edge of the camera's
// view (its bounds touching the edge); the other coordinate is kept.

#include "engine/core/GameObject.h"

namespace Quarnel::Salvex::Framework {

class StartOffCamera : public engine::Behaviour {
    SL_COMPONENT(StartOffCamera, engine::Behaviour)
public:
    enum class StartPosition { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    StartPosition startPosition = StartPosition::Left;

    void OnEnable() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::StartOffCamera::StartPosition, {"Left", 0}, {"Right", 1}, {"Top", 2},
        {"Bottom", 3})
