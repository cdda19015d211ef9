#pragma once
// Something the autoplay pilot sees on the field: where it is, how it moves and how much
// room it takes, as a player judges it from the screen.

#include "engine/core/Math.h"

#include <cstdint>

struct PilotBody {
    engine::Vector2 position{0, 0};
    engine::Vector2 velocity{0, 0};      // world units per second
    engine::Vector2 half{0.25f, 0.25f};  // half the width and height it covers
    uint64_t id = 0;                     // the object's instance id, to follow it from frame to frame
    bool boss = false;

    engine::Vector2 At(float seconds) const { return position + velocity * seconds; }
};
