#pragma once
// UIBehaviour: the base of every UI component. Enabling or disabling one changes the
// shape of the UI tree the canvases have flattened, so each does it through here and the
// canvases know to look again.

#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class UIBehaviour : public Behaviour {
    SL_COMPONENT(UIBehaviour, Behaviour)
public:
    void OnEnable() final;
    void OnDisable() final;

    // Counts every enable and disable of a UI component: the canvases rebuild their
    // flattened trees when it moves.
    static uint64_t structureEpoch() { return structureEpoch_; }

    // Widgets whose settings code may write directly (a value field, `interactable`) pick
    // the change up here, once per input pass of their canvas, before layout.
    virtual bool wantsCanvasRefresh() const { return false; }
    virtual void OnCanvasRefresh() {}

protected:
    UIBehaviour() = default;
    // For subclasses: the component became enabled and active / stopped being so.
    virtual void OnUiEnable() {}
    virtual void OnUiDisable() {}

private:
    static inline uint64_t structureEpoch_ = 1;
};

}  // namespace engine
