#pragma once
// Angle and rectangle tests in the plane.

#include "engine/core/GameObject.h"

namespace Quarnel::Tindral::Framework {

class Math2DHelpers {
public:
    Math2DHelpers() = delete;

    // The direction from `b` towards `a` in radians: atan2(a.y - b.y, a.x - b.x) of their
    // world positions. 0 when either is none.
    static float GetAngle(const engine::GameObject* a, const engine::GameObject* b);
    // Whether the point lies in the width × height rectangle whose pivot, at fractions
    // (pivotX, pivotY) of its size from the lower-left corner, sits at (x, y). Edges are
    // inside.
    static bool PointInsideRect(float pointX, float pointY, float x, float y, float width, float height,
                                float pivotX, float pivotY);
};

}  // namespace Quarnel::Tindral::Framework
