/*
 * Raises a class-wide count on enable and lowers it on disable, relying on the two callbacks being
 * paired.
 */
#include "framework/tindral/framework/ObjectCounter.h"

SL_REFLECT(Quarnel::Tindral::Framework::ObjectCounter) {}

namespace Quarnel::Tindral::Framework {

void ObjectCounter::OnEnable() {
    ++objects;
}
void ObjectCounter::OnDisable() {
    --objects;
}

}  // namespace Quarnel::Tindral::Framework
