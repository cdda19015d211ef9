/*
 * Turns pointer events and the interactable state into one tint on a graphic. The handlers only
 * update two flags and then call ApplyTint(), which works the colour out afresh, as does the
 * canvas refresh, so direct writes are picked up too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

SL_REFLECT(Selectable) {
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("normalColor", &Selectable::normalColor);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyTint();
}

Graphic* Selectable::tintedGraphic() const {
    // An assigned target is final: if it gives null, nothing is tinted, rather than the object's
    // own graphic.
    if (targetGraphic.wasAssigned()) return targetGraphic.get();
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = tintedGraphic();
    if (!g) return;
    if (!IsInteractable())
        g->SetStateTint(disabledColor);
    else
        g->SetStateTint(isPressed() ? pressedColor : normalColor);
}

void Selectable::OnUiEnable() {
    ApplyTint();
}

void Selectable::OnUiDisable() {
    // Forgets the press, so that the widget does not come back looking held down.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = tintedGraphic()) g->SetStateTint(normalColor);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Cleared even when not interactable, or a press that outlived the interactable state would
    // stay recorded.
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

}  // namespace engine
