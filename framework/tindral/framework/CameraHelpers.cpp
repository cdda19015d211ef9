/*
 * Turns a camera's settings into world-space values, falling back to the main camera and answering
 * with a zero value when neither exists.
 */
#include "framework/tindral/framework/CameraHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace engine;

namespace Quarnel::Tindral::Framework {

namespace {
const Camera* CameraOrMain(const Camera* camera, const char* what) {
    if (camera) return camera;
    if (const Camera* main = Camera::main()) return main;
    Log::Warning("CameraHelpers.{}: there is no camera", what);
    return nullptr;
}
}  // namespace

Bounds CameraHelpers::OrthographicBounds(const Camera* camera) {
    camera = CameraOrMain(camera, "OrthographicBounds");
    if (!camera) return {};
    const float halfHeight = camera->orthographicSize;
    // The casts keep the division in floating point: a 1920 by 1080 screen with an orthographic
    // size of 5 gives a half-width of about 8.89.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {camera->transform()->position(), {aspect * halfHeight, halfHeight, 0}};
}

Vector3 CameraHelpers::GetMousePosition(const Camera* camera) {
    camera = CameraOrMain(camera, "GetMousePosition");
    if (!camera) return {0, 0, 0};
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // A camera at z = -10 gives a distance of 10 along the ray; one at a positive z gives a
    // negative distance.
    return ray.GetPoint(-camera->transform()->position().z);
}

}  // namespace Quarnel::Tindral::Framework
