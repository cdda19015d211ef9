/*
 * Gives pointer clicks and direct Press calls one shared path, so both obey the same interactable
 * check and run the same handlers.
 */
#include "engine/ui/Button.h"

namespace engine {

SL_REFLECT(Button) {
    t.Field("onClick", &Button::onClick);
    t.Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsInteractable()) return;
    for (const MethodBinding& b : onClick) b.Invoke();
    clicked.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
