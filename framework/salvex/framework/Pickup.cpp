/*
 * Registers the pickup's id with the engine's reflection.
 */
#include "framework/salvex/framework/Pickup.h"

SL_REFLECT(Quarnel::Salvex::Framework::Pickup) {
    t.Field("id", &Quarnel::Salvex::Framework::Pickup::id);
}
