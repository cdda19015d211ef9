#pragma once
// Which way a slider or scrollbar grows from its minimum to its maximum.

#include "engine/core/Reflection.h"

namespace engine {

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// 0 for the horizontal directions, 1 for the vertical ones.
inline int AxisOf(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
// Grows towards the left or the bottom.
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace engine

SL_ENUM(engine::SlideDirection, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2},
        {"TopToBottom", 3})
