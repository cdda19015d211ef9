#pragma once
// The main camera's view rectangle at the depth of a world point: the world x of its
// left and right edges and the world y of its top and bottom edges, taken at the
// distance between that point and the camera along the view.

#include "engine/core/Math.h"

namespace Quarnel::Salvex::Framework {

struct CameraView {
    float left = 0, right = 0, top = 0, bottom = 0;

    // False (warned once) when there is no main camera.
    static bool At(const engine::Vector3& point, CameraView& out);
};

}  // namespace Quarnel::Salvex::Framework
