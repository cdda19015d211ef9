/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. OnEnable and
 * OnDisable keep a shared list that main() searches. The world conversions, in both directions,
 * rest on worldToViewportMatrix(), which is rebuilt on each call from the transform,
 * orthographicSize and the screen size, so a change to one of these shows at once. Screen points
 * are viewport points scaled by the screen's size in pixels.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

SL_REFLECT(Camera) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
}

namespace {

// The list is built on first use, so it exists whenever the first camera is enabled.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Unlist(const Camera* c) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), c), r.end());
}

// The serial breaks ties in depth, so the result does not depend on the order of the registry.
bool ComesBefore(const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->serial() < b->serial();
}

}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    Unlist(this);
}

// A camera deleted without being disabled first must not stay listed.
Camera::~Camera() {
    // Removing a camera that OnDisable already took out finds no match and changes nothing.
    Unlist(this);
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    // One pass keeps the best camera overall and the best tagged one; a tagged camera wins even
    // when an untagged one has a lower depth.
    for (Camera* c : Registry()) {
        if (!any || ComesBefore(c, any)) any = c;
        if (c->CompareTag("MainCamera") && (!tagged || ComesBefore(c, tagged))) tagged = c;
    }
    return tagged ? tagged : any;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4 Camera::worldToViewportMatrix() const {
    const Transform* t = transform();
    // Undoes the camera's placement in reverse: position first, then rotation. The transform's
    // scale takes no part.
    const Matrix4 worldToCamera =
        glm::mat4_cast(glm::inverse(t->rotation())) * glm::translate(Matrix4(1.f), -t->position());
    // A size of zero would divide by zero below and leave the matrix without an inverse.
    const float halfHeight = orthographicSize != 0 ? orthographicSize : 1e-6f;
    const float halfWidth = halfHeight * aspect();
    // Maps the view to 0..1 and leaves z as distance. With size 5 and aspect 2, halfWidth is 10,
    // so x = 10 gives 10 * 0.05 + 0.5 = 1, the right edge.
    const Matrix4 cameraToViewport =
        glm::translate(Matrix4(1.f), Vector3(0.5f, 0.5f, 0.f)) *
        glm::scale(Matrix4(1.f), Vector3(0.5f / halfWidth, 0.5f / halfHeight, 1.f));
    return cameraToViewport * worldToCamera;
}

Matrix4 Camera::worldToScreenMatrix() const {
    const Vector3 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 1.f);
    return glm::scale(Matrix4(1.f), screen) * worldToViewportMatrix();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return Vector3(worldToViewportMatrix() * Vector4(world, 1.f));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return Vector3(glm::inverse(worldToViewportMatrix()) * Vector4(viewport, 1.f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(Screen::width()),
            viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, 0.f}), transform()->forward()};
}

Bounds Camera::viewBounds() const {
    // Starts from a real corner, since a default box would pull in the world origin. All four
    // corners are needed because a rolled camera's view is not aligned with the axes.
    Bounds b{ViewportToWorldPoint({0, 0, 0}), {0, 0, 0}};
    b.Encapsulate(ViewportToWorldPoint({1, 0, 0}));
    b.Encapsulate(ViewportToWorldPoint({1, 1, 0}));
    b.Encapsulate(ViewportToWorldPoint({0, 1, 0}));
    return b;
}

}  // namespace engine
