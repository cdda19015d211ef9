#pragma once
// BackKey: what the back key does on a screen (Escape, and a phone's back button, which
// reads as Escape). Of the back keys enabled on active objects, the one enabled last
// answers, once per press: the panel opened last is the one on top. It runs its bindings;
// one without bindings takes the press and does nothing, for a panel that must not be
// left by accident.
//
//   { "type": "BackKey", "onBack": [ { "target": "#HUD/PauseMenu/Frame/Resume",
//                                      "component": "Button", "method": "Press" } ] }

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

class BackKey final : public Behaviour {
    SL_COMPONENT(BackKey, Behaviour)
public:
    std::vector<MethodBinding> onBack;

    // The back key that answers now, or null.
    static BackKey* Current();

    ~BackKey() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace engine
