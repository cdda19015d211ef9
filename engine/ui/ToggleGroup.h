#pragma once
// ToggleGroup: keeps at most one of its toggles on. Switching one on switches the others
// off; switching the only one off is refused unless allowSwitchOff. When the group starts,
// or is enabled, a group that does not allow switching off with none on turns its first
// toggle on, and of several that are on only the first stays on.
//
// Toggles join when enabled (in hierarchy order, when a scene loads) and leave when
// disabled; a toggle that is on joining a group that already has one on is switched off.

#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup final : public UIBehaviour {
    SL_COMPONENT(ToggleGroup, UIBehaviour)
public:
    bool allowSwitchOff = false;

    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    void Start() override { EnsureValidState(); }

protected:
    void OnUiEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
