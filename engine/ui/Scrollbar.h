#pragma once
// Scrollbar: a handle that slides along a track. `value` (0..1) is the handle's place,
// `size` (0..1) its length as a fraction of the track, which is the handle's parent
// rectangle. Dragging the handle moves it (keeping where it was grabbed); pressing the
// track elsewhere puts the handle's centre under the pointer. A ScrollRect links its
// scrollbars both ways.
//
// Value changes notify like a slider's (see Slider): bindings with the float value,
// then native listeners; SetValue() at once, a direct write of `value` at the next input
// pass, SetValueWithoutNotify() never.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class Scrollbar final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    SL_COMPONENT(Scrollbar, Selectable)
public:
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;
    std::vector<MethodBinding> onValueChanged;
    UiEvent<float> valueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnCanvasRefresh() override;

protected:
    void OnUiEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* track() const;
    void SetFromPointer(Vector2 screen);

    float shown_ = 0;
    bool hasShown_ = false;
    Vector2 grabOffset_{0, 0};
};

}  // namespace engine
