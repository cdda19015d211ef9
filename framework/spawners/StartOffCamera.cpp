/*
 * When its object is enabled, shifts it along one axis until it sits just beyond the chosen edge
 * of the camera's view.
 */
#include "framework/spawners/StartOffCamera.h"

#include "framework/spawners/CameraView.h"
#include "framework/tindral/framework/RendererHelpers.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::StartOffCamera) {
    t.Field("startPosition", &Quarnel::Salvex::Framework::StartOffCamera::startPosition);
}

namespace Quarnel::Salvex::Framework {

// This runs at every enabling, so an object that is switched off and on again returns to the edge.
// Without a view it stays where it is.
void StartOffCamera::OnEnable() {
    Transform* t = transform();
    Vector3 p = t->position();
    CameraView view;
    if (!CameraView::At(p, view)) return;
    const Vector2 size = Tindral::Framework::RendererHelpers::GetSize(gameObject());
    // With the view's left at -8 and a width of 2, Left gives x = -9.
    switch (startPosition) {
        case StartPosition::Left:
            p.x = view.left - size.x / 2;
            break;
        case StartPosition::Right:
            p.x = view.right + size.x / 2;
            break;
        case StartPosition::Top:
            p.y = view.top + size.y / 2;
            break;
        case StartPosition::Bottom:
            p.y = view.bottom - size.y / 2;
            break;
    }
    t->SetPosition(p);
}

}  // namespace Quarnel::Salvex::Framework
