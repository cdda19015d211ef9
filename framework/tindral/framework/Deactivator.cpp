/*
 * Switches its own object off from inside the enable callback and reflects no fields.
 */
#include "framework/tindral/framework/Deactivator.h"

SL_REFLECT(Quarnel::Tindral::Framework::Deactivator) {}

namespace Quarnel::Tindral::Framework {

void Deactivator::OnEnable() {
    gameObject()->SetActive(false);
}

}  // namespace Quarnel::Tindral::Framework
