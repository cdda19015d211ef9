/*
 * Each frame, compares an object's position with the camera's view, widened on each side by half
 * the object's size plus the margin, and either destroys the object or carries it across to the
 * other side.
 */
#include "framework/spawners/OffCamera.h"

#include "framework/spawners/CameraView.h"
#include "framework/tindral/framework/RendererHelpers.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::OffCamera) {
    using C = Quarnel::Salvex::Framework::OffCamera;
    t.Field("mode", &C::mode).Field("margin", &C::margin);
}

namespace Quarnel::Salvex::Framework {

void OffCamera::LateUpdate() {
    Transform* t = transform();
    Vector3 p = t->position();
    CameraView view;
    if (!CameraView::At(p, view)) return;
    const Vector2 size = Tindral::Framework::RendererHelpers::GetSize(gameObject());
    // With the view's left at -8, a width of 2 and a margin of 1, left is -10.
    const float left = view.left - size.x / 2 - margin, right = view.right + size.x / 2 + margin;
    const float top = view.top + size.y / 2 + margin, bottom = view.bottom - size.y / 2 - margin;
    if (mode == Mode::Destroy) {
        if (p.y > top || p.y < bottom || p.x < left || p.x > right) {
            gameObject()->SetActive(false);
            engine::Destroy(gameObject());
        }
        return;
    }
    // The new coordinate lies exactly on the opposite limit and the tests are strict, so with an
    // unmoved view the next frame does not wrap it back.
    if (p.x < left)
        p.x = right;
    else if (p.x > right)
        p.x = left;
    else if (p.y > top)
        p.y = bottom;
    else if (p.y < bottom)
        p.y = top;
    else
        return;
    t->SetPosition(p);
}

}  // namespace Quarnel::Salvex::Framework
