#pragma once
// Deactivator: deactivates its own object as soon as it is enabled, so the object cannot
// stay active while it carries an enabled Deactivator.

#include "engine/core/GameObject.h"

namespace Quarnel::Tindral::Framework {

class Deactivator : public engine::Behaviour {
    SL_COMPONENT(Deactivator, engine::Behaviour)
public:
    void OnEnable() override;
};

}  // namespace Quarnel::Tindral::Framework
