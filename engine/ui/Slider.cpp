/*
 * Maps a value in a range to a fraction for the fill and handle, and a pointer position back to a
 * value. Changes go through Set(), which constrains the value, redraws and then notifies if it
 * differs from shown_. A press records grabOffset_, which later drags subtract; the canvas refresh
 * catches fields written directly.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

SL_REFLECT(Slider) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    t.Field("direction", &Slider::direction);
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
    t.Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Constrain(float v) const {
    // The ends may be given in either order; std::clamp needs them sorted.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, hence the second clamp: in 0.4..2.6, 2.6 rounds to 3 and comes
    // back to 2.
    if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

float Slider::normalizedValue() const {
    if (Approximately(minValue, maxValue)) return 0;
    // Also holds for a range that runs downwards: from 10 to 0, value 4 gives -6 / -10 = 0.6.
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetNormalizedValue(float n) {
    // Whole numbers are applied later by Constrain(): half of 0..5 is 2.5, which becomes 3.
    SetValue(minValue + (maxValue - minValue) * Clamp01(n));
}

void Slider::Set(float v, bool notify) {
    value = Constrain(v);
    const bool changed = !hasShown_ || value != shown_;
    // Updated before Notify(), so a listener setting the same value again does not start another
    // round.
    shown_ = value;
    hasShown_ = true;
    UpdateVisuals();
    if (changed && notify) Notify();
}

void Slider::Notify() {
    BindingArg arg;
    arg.value = value;
    for (const MethodBinding& b : onValueChanged) b.InvokeWith(arg);
    valueChanged.Invoke(value);
}

void Slider::OnUiEnable() {
    Selectable::OnUiEnable();
    if (!hasShown_) Set(value, false);
}

void Slider::OnCanvasRefresh() {
    Selectable::OnCanvasRefresh();
    // The second test catches a range changed under an unchanged value: with value 8 and maxValue
    // lowered to 5, the value becomes 5 and notifies.
    if (value != shown_ || Constrain(value) != value) return Set(value, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = AxisOf(direction);
    const bool reversed = IsReversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        Image* image = fill->GetComponent<Image>();
        // A Filled image keeps the full anchors and takes the plain fraction; direction is not
        // applied to it. Otherwise the anchors cut the fill: n = 0.3 reversed spans 0.7..1.
        if (image && image->imageType == ImageType::Filled)
            image->fillAmount = n;
        else if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        // Both anchors meet at one point on the axis, while the handle still spans the other axis.
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

RectTransform* Slider::clickRect() const {
    // The handle comes first; a part that is unset or whose parent has no rectangle is passed over
    // for the next.
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
        RectTransform* rt = part->get();
        Transform* parent = rt ? rt->transform()->parent() : nullptr;
        if (RectTransform* area = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr)
            return area;
    }
    return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* area = clickRect();
    if (!area) return;
    const int axis = AxisOf(direction);
    const Rect r = area->rect();
    const float length = r.size()[axis];
    if (length <= 0) return;
    const Vector2 local = area->ScreenToLocalPoint(screen) - grabOffset_;
    // On an area from -50 to 50, a local position of 25 gives 0.75, or 0.25 when reversed.
    const float n = Clamp01((local[axis] - r.min()[axis]) / length);
    SetNormalizedValue(IsReversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    RectTransform* area = clickRect();
    if (handle && area && handle->ContainsScreenPoint(eventData.position)) {
        const Vector2 centre = handle->LocalToScreenPoint(handle->rect().center());
        // Both points are taken into the area's space, where SetFromPointer() subtracts the
        // difference. Returning here keeps the value until the pointer drags.
        grabOffset_ = area->ScreenToLocalPoint(eventData.position) - area->ScreenToLocalPoint(centre);
        return;
    }
    SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    SetFromPointer(eventData.position);
}

}  // namespace engine
