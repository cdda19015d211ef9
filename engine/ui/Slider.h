#pragma once
// Slider: a value between minValue and maxValue, set by pressing or dragging along the
// slider, shown by a fill (fillRect grows from the minimum end; a Filled image there fills
// by amount instead) and a handle (handleRect sits at the value). The pointer is mapped
// onto the handle's parent rectangle (or the fill's, or the slider's own); grabbing the
// handle keeps its offset so that it does not jump.
//
// Every change of the value notifies: the designer's bindings get the value as their
// float argument (or nothing when their method takes none), then the native listeners.
// SetValue() notifies at once; writing `value` directly notifies at the next input pass;
// SetValueWithoutNotify() does not notify.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    SL_COMPONENT(Slider, Selectable)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<MethodBinding> onValueChanged;
    UiEvent<float> valueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range, 0 at minValue.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnCanvasRefresh() override;

protected:
    void OnUiEnable() override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void Notify();
    void UpdateVisuals();
    RectTransform* clickRect() const;
    void SetFromPointer(Vector2 screen);

    float shown_ = 0;  // the value last shown and notified
    bool hasShown_ = false;
    Vector2 grabOffset_{0, 0};
};

}  // namespace engine
