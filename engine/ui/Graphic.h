#pragma once
// Graphic: the base of what a canvas draws (Image, Text). It needs a RectTransform on its
// object; one graphic per object is drawn (the first enabled one).
//
// The drawn colour is `color` times a state tint that selectables lay over their target
// graphic (pressed, disabled), with a state alpha that toggles use to show or hide their
// mark. Tweens and effects fade `color` through the Tintable interface.
//
// `raycastTarget` makes it catch the pointer: the event system sends pointer events to
// the top-most raycast target under the pointer, hidden or not.

#include "engine/core/Tintable.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class RectTransform;

class Graphic : public UIBehaviour, public Tintable {
    SL_COMPONENT(Graphic, UIBehaviour)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color tint() const override { return color; }
    void SetTint(const Color& c) override { color = c; }

    void SetStateTint(const Color& c) { stateTint_ = c; }
    const Color& stateTint() const { return stateTint_; }
    void SetStateAlpha(float a) { stateAlpha_ = a; }
    float stateAlpha() const { return stateAlpha_; }
    // What is drawn: colour, state tint and state alpha together.
    Color drawnColor() const;

    RectTransform* rectTransform() const;

    // Pushes its geometry; called by its canvas in draw order, after layout.
    virtual void DrawGraphic(const UiDrawContext& context) = 0;

    void Validate(DataChecker& checker) const override;

protected:
    Graphic() = default;

private:
    Color stateTint_ = Color::White();
    float stateAlpha_ = 1;
};

}  // namespace engine
