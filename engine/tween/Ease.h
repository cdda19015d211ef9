#pragma once
// Easing curves: how a tween's time fraction maps onto its value fraction. Every curve
// maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.

#include "engine/core/Reflection.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction for a time fraction t in [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine

SL_ENUM(engine::Ease, {"Linear", 0}, {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3}, {"InQuad", 4},
        {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9}, {"InQuart", 10},
        {"OutQuart", 11}, {"InOutQuart", 12}, {"InExpo", 13}, {"OutExpo", 14}, {"InOutExpo", 15},
        {"InBack", 16}, {"OutBack", 17}, {"InOutBack", 18}, {"InElastic", 19}, {"OutElastic", 20},
        {"InOutElastic", 21}, {"InBounce", 22}, {"OutBounce", 23}, {"InOutBounce", 24})
