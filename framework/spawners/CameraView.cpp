/*
 * Projects the point into the main camera to get its depth, then unprojects two opposite corners
 * of the view at that depth to read off the four edges.
 */
#include "framework/spawners/CameraView.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Quarnel::Salvex::Framework {

bool CameraView::At(const engine::Vector3& point, CameraView& out) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Shared by all callers, so the warning appears once per run; out is left untouched.
        static bool warned = false;
        if (!warned)
            engine::Log::Warning("No main camera: spawners and off-camera rules have no view to work with");
        warned = true;
        return false;
    }
    const float depth = camera->WorldToViewportPoint(point).z;
    const engine::Vector3 topLeft = camera->ViewportToWorldPoint({0, 1, depth});
    const engine::Vector3 bottomRight = camera->ViewportToWorldPoint({1, 0, depth});
    out = {topLeft.x, bottomRight.x, topLeft.y, bottomRight.y};
    return true;
}

}  // namespace Quarnel::Salvex::Framework
