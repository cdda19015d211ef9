/*
 * Keeps a handle's anchors in step with a 0..1 value and reports changes. Script calls, pointer
 * moves and direct writes of `value` meet in Set(), which clamps, compares with shown_, moves the
 * handle and only then notifies. Pointer input first passes through SetFromPointer(), which relies
 * on the grabOffset_ left by the last press.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"

namespace engine {

SL_REFLECT(Scrollbar) {
    t.Field("handleRect", &Scrollbar::handleRect);
    t.Field("direction", &Scrollbar::direction);
    t.Field("value", &Scrollbar::value);
    t.Field("size", &Scrollbar::size);
    t.Field("onValueChanged", &Scrollbar::onValueChanged);
    t.Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    size = Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    value = Clamp01(v);
    const bool changed = !hasShown_ || value != shown_;
    // Stored before the listeners run, so one that sets the same value again finds no change and
    // the recursion ends.
    shown_ = value;
    hasShown_ = true;
    UpdateVisuals();
    if (!changed || !notify) return;
    BindingArg arg;
    arg.value = value;
    for (const MethodBinding& b : onValueChanged) b.InvokeWith(arg);
    valueChanged.Invoke(value);
}

void Scrollbar::OnUiEnable() {
    Selectable::OnUiEnable();
    // The first enable adopts the starting value silently; later direct writes are left to
    // OnCanvasRefresh().
    if (!hasShown_) Set(value, false);
}

void Scrollbar::OnCanvasRefresh() {
    Selectable::OnCanvasRefresh();
    if (value != shown_ || Clamp01(value) != value) return Set(value, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    const float s = Clamp01(size);
    // The start moves only over the room the handle leaves free. Value 0.25 with size 0.2 gives
    // 0.2..0.4, or 0.6..0.8 when reversed.
    float start = value * (1 - s);
    if (IsReversed(direction)) start = 1 - s - start;
    Vector2 lo(0, 0), hi(1, 1);
    lo[axis] = start;
    hi[axis] = start + s;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

RectTransform* Scrollbar::track() const {
    RectTransform* handle = handleRect.get();
    Transform* parent = handle ? handle->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void Scrollbar::SetFromPointer(Vector2 screen) {
    RectTransform* area = track();
    if (!area) return;
    const int axis = AxisOf(direction);
    const Rect r = area->rect();
    const float handleLength = r.size()[axis] * Clamp01(size);
    const float travel = r.size()[axis] - handleLength;
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0) return;
    const Vector2 local = area->ScreenToLocalPoint(screen) - grabOffset_;
    // On a track from 0 to 100 with size 0.2, the travel is 80 and a pointer at 50 gives (50 - 10)
    // / 80 = 0.5.
    const float n = Clamp01((local[axis] - r.min()[axis] - handleLength * 0.5f) / travel);
    SetValue(IsReversed(direction) ? 1 - n : n);
}

void Scrollbar::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    RectTransform* area = track();
    if (handle && area && handle->ContainsScreenPoint(eventData.position)) {
        const Vector2 centre = handle->LocalToScreenPoint(handle->rect().center());
        // Measured in the track's space, where SetFromPointer() subtracts it. The press itself
        // leaves the value alone.
        grabOffset_ = area->ScreenToLocalPoint(eventData.position) - area->ScreenToLocalPoint(centre);
        return;
    }
    SetFromPointer(eventData.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnDrag(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    SetFromPointer(eventData.position);
}

}  // namespace engine
