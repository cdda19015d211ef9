/*
 * Combines a graphic's colour with its state layers and looks up the rectangle beside it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SL_REFLECT(Graphic) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::drawnColor() const {
    Color c = color * stateTint_;
    // Works on a copy, so hiding with a state alpha of 0 leaves color itself intact.
    c.a *= stateAlpha_;
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Validate(DataChecker& checker) const {
    if (!rectTransform())
        checker.Warning(type().shortName() + " has no RectTransform on its object and is never drawn");
}

}  // namespace engine
