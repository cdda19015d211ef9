#pragma once
// A lock cover (its object's first child) that goes once ship `id` is owned.

#include "engine/core/GameObject.h"

#include <string>

class PlayerLoacked : public engine::Behaviour {
    SL_COMPONENT(PlayerLoacked, engine::Behaviour)
public:
    std::string id;  // the ship number as text ("2")

    void Start() override;
};
