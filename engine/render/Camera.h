#pragma once
// Camera: an orthographic view of the world along the camera's forward axis (+z for an
// unrotated camera, which usually sits at z = -10 looking at the z = 0 plane).
//
// Spaces:
//   world     units of the scene
//   viewport  (0, 0) bottom-left to (1, 1) top-right of the view; z = distance in front
//             of the camera along its forward axis
//   screen    pixels of engine::Screen, (0, 0) bottom-left, y up; z as in viewport
// The view is `orthographicSize` units from its centre to its top edge and
// orthographicSize × aspect() to its side edges.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

class Camera : public Behaviour {
    SL_COMPONENT(Camera, Behaviour)
public:
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor = Color::Black();
    // Among several cameras the one with the lowest depth comes first (see main()).
    float depth = 0;
    // What lies nearer than this or farther than farClipPlane along the view is not drawn.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    // Screen width over height.
    float aspect() const;
    float orthographicHalfWidth() const { return orthographicSize * aspect(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray along the camera's forward axis through the screen point, starting on the
    // camera's own plane (so for a camera at z = -10 looking along +z, GetPoint(10) lies
    // on z = 0).
    Ray ScreenPointToRay(const Vector3& screen) const;

    // World to screen pixels (x, y) and distance in front of the camera (z).
    Matrix4 worldToScreenMatrix() const;
    // The world rectangle the camera sees (x and y; z is the camera's own).
    Bounds viewBounds() const;

    // The first enabled camera on an active object tagged "MainCamera", else the first
    // enabled camera; "first" is the lowest depth, then creation order. Null when none.
    static Camera* main();
    // Enabled cameras on active objects, in no particular order.
    static const std::vector<Camera*>& allCameras();

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4 worldToViewportMatrix() const;
};

}  // namespace engine
