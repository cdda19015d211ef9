/*
 * Moves the shared epoch before calling the subclass hook, so the hook already sees the new count.
 */
#include "engine/ui/UIBehaviour.h"

namespace engine {

SL_REFLECT(UIBehaviour) {}

void UIBehaviour::OnEnable() {
    ++structureEpoch_;
    OnUiEnable();
}

void UIBehaviour::OnDisable() {
    ++structureEpoch_;
    OnUiDisable();
}

}  // namespace engine
