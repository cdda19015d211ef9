/*
 * Averages the two screen-to-reference ratios as base-2 logs, or returns 1 when a size is not
 * positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.f;
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Ratios 2 and 0.5 at match 0.5 blend logs 1 and -1 to 0: factor 1.
    return std::exp2(logWidth + (logHeight - logWidth) * Clamp01(matchWidthOrHeight));
}

}  // namespace engine
