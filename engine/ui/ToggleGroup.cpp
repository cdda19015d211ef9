/*
 * Holds raw pointers to the joined toggles in join order and enforces exclusivity through the
 * toggles' own setters. The queries scan that list, so the earliest joined toggle that is on is
 * the one EnsureValidState keeps. Switching a toggle can run listeners that join or leave toggles,
 * so the loops that write to toggles walk a copy.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

SL_REFLECT(ToggleGroup) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    t.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

// Registering a toggle twice keeps its single entry and its place in the order.
void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn) return t;
    return nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // A copy: switching a toggle off runs listeners that may change the group.
    const std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        // Membership is checked against the live list, since a listener run earlier in this loop
        // may have made t leave.
        if (t == toggle || std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Switching the last toggle off is refused while this flag is false, so it is raised for the
    // loop and then put back.
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // With A off and B and C on, B is found first and C is switched off. A group that allows none
    // on may find nothing here and stays as it is.
    if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(first);
}

}  // namespace engine
