#pragma once
// OffCamera: once its object has left the camera's view by more than half its size plus
// `margin`, destroys it (Destroy) or wraps it to the opposite edge (Loop, one wrap per
// frame, tested left, right, top, bottom in that order).

#include "engine/core/GameObject.h"

namespace Quarnel::Salvex::Framework {

class OffCamera : public engine::Behaviour {
    SL_COMPONENT(OffCamera, engine::Behaviour)
public:
    enum class Mode { Destroy = 0, Loop = 1 };

    Mode mode = Mode::Destroy;
    // World units.
    float margin = 0;

    void LateUpdate() override;
};

}  // namespace Quarnel::Salvex::Framework

SL_ENUM(Quarnel::Salvex::Framework::OffCamera::Mode, {"Destroy", 0}, {"Loop", 1})
