#pragma once
// Selectable: the base of the interactive widgets (Button, Slider, Toggle, Scrollbar).
// It tints its target graphic by state: normalColor, pressedColor while the pointer that
// went down on it is held over it, disabledColor while not interactable. Pressing it
// makes it the event system's selected object.
//
// `interactable` may be written directly; the tint follows at the next input pass.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    SL_COMPONENT(Selectable, UIBehaviour)
public:
    bool interactable = true;
    // The graphic tinted by state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    // Interactable, and enabled on an active object.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    // Held down by the pointer, which is over it.
    bool isPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
    Graphic* tintedGraphic() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    bool wantsCanvasRefresh() const override { return true; }
    void OnCanvasRefresh() override { ApplyTint(); }

protected:
    Selectable() = default;
    void OnUiEnable() override;
    void OnUiDisable() override;
    // Sets the target graphic's state tint for the current state.
    void ApplyTint();

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
