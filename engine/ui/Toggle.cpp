/*
 * Keeps an on/off state, its mark and its group membership in step. Clicks, calls and direct
 * writes of isOn end in Set(), which lets the joined group overrule a switch-off, then shows the
 * mark and notifies. joined_ is the group registered with and shown_ the state last shown; the
 * canvas refresh compares both with the public fields.
 */
#include "engine/ui/Toggle.h"

namespace engine {

SL_REFLECT(Toggle) {
    t.Field("isOn", &Toggle::isOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Taken from shown_, because a direct write has already changed isOn.
    const bool before = shown_;
    isOn = on;
    ToggleGroup* g = joined_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on when the group does not allow none.
        if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    shown_ = isOn;
    ShowMark();
    // Compares the final state, so a switch-off the group refused notifies nobody.
    if (before != isOn && notify) Notify();
}

void Toggle::Notify() {
    BindingArg arg;
    arg.value = isOn;
    for (const MethodBinding& b : onValueChanged) b.InvokeWith(arg);
    valueChanged.Invoke(isOn);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.get()) mark->SetStateAlpha(isOn ? 1.f : 0.f);
}

void Toggle::SetGroup(ToggleGroup* g) {
    group = g;
    if (isActiveAndEnabled()) JoinGroup(true);
}

void Toggle::JoinGroup(bool notify) {
    ToggleGroup* target = group.get();
    if (target == joined_.get() && target) return;
    LeaveGroup();
    joined_ = target;
    if (!target) return;
    // The toggle already on keeps its place: this one joins switched off.
    const bool taken = isOn && target->isActiveAndEnabled() && target->AnyTogglesOn();
    // Registered only after `taken` is known, so that this toggle cannot count itself as the one
    // already on.
    target->RegisterToggle(this);
    if (taken) Set(false, notify);
}

void Toggle::LeaveGroup() {
    if (ToggleGroup* g = joined_.get()) g->UnregisterToggle(this);
    joined_ = nullptr;
}

void Toggle::OnUiEnable() {
    Selectable::OnUiEnable();
    JoinGroup(false);
    // Comes after JoinGroup(), which may have switched this toggle off; enabling adopts the
    // outcome silently.
    shown_ = isOn;
    ShowMark();
}

void Toggle::OnUiDisable() {
    Selectable::OnUiDisable();
    LeaveGroup();
}

void Toggle::OnCanvasRefresh() {
    Selectable::OnCanvasRefresh();
    // The group is settled before isOn, so a state written in the same frame is judged by the new
    // group.
    if (group.get() != joined_.get()) JoinGroup(true);
    if (isOn != shown_) return Set(isOn, true);
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace engine
