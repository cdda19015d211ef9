#pragma once
// CanvasScaler: how a canvas grows with the screen. The canvas is laid out in reference
// units; one unit is scaleFactor screen pixels, where the factor blends the width ratio
// and the height ratio (screen over reference) in log space: matchWidthOrHeight 0 follows
// the width only, 1 the height only, 0.5 the geometric mean of the two.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

struct CanvasScaler {
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for a screen of the given size in pixels.
    float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine

SL_STRUCT(engine::CanvasScaler) {
    t.Field("referenceResolution", &engine::CanvasScaler::referenceResolution);
    t.Field("matchWidthOrHeight", &engine::CanvasScaler::matchWidthOrHeight);
}
