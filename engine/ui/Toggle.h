#pragma once
// Toggle: an on/off switch. A click flips it; `graphic` (its mark) shows while it is on.
// In a ToggleGroup only one toggle is on at a time (see ToggleGroup).
//
// Every change notifies: the designer's bindings get the new state as their bool argument
// (or nothing when their method takes none), then the native listeners. SetIsOn()
// notifies at once; writing `isOn` directly notifies at the next input pass;
// SetIsOnWithoutNotify() does not notify.

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
    SL_COMPONENT(Toggle, Selectable)
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    std::vector<MethodBinding> onValueChanged;
    UiEvent<bool> valueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnCanvasRefresh() override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    void Set(bool on, bool notify);
    void Notify();
    void ShowMark();
    // Joins `group` (leaving any other); an on toggle turns the group's others off.
    void JoinGroup(bool notify);
    void LeaveGroup();

    bool shown_ = true;  // the state last shown and notified
    Ref<ToggleGroup> joined_;
};

}  // namespace engine
