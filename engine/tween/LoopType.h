#pragma once
// How a looping tween starts each new loop.

#include "engine/core/Reflection.h"

namespace engine {

enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change
};

}  // namespace engine

SL_ENUM(engine::LoopType, {"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2})
