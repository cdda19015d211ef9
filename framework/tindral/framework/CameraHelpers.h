#pragma once
// The camera's view box and the pointer's world position.

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"

namespace Quarnel::Tindral::Framework {

class CameraHelpers {
public:
    CameraHelpers() = delete;

    // The view box of an orthographic camera (the main camera for none): centred on the
    // camera, half-extents (screen width / height × half-height, half-height, 0). An
    // empty box (logged) when there is no camera.
    static engine::Bounds OrthographicBounds(const engine::Camera* camera = nullptr);
    // The world point under the pointer (main camera for none): the point at distance
    // -(camera z) along the ray through the pointer, which is on z = 0 for a camera on the
    // negative z axis looking along +z. The origin (logged) when there is no camera.
    static engine::Vector3 GetMousePosition(const engine::Camera* camera = nullptr);
};

}  // namespace Quarnel::Tindral::Framework
