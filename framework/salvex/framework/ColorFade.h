#pragma once
// The colour of a fade that runs from `start` (f = 1) to `target` (f = 0), per channel:
// target − (target − start) × f. Beams and floating texts fade this way.

#include "engine/core/Math.h"

namespace Quarnel::Salvex::Framework {

inline engine::Color FadeColor(const engine::Color& target, const engine::Color& start, float f) {
    return {target.r - (target.r - start.r) * f, target.g - (target.g - start.g) * f,
            target.b - (target.b - start.b) * f, target.a - (target.a - start.a) * f};
}

}  // namespace Quarnel::Salvex::Framework
