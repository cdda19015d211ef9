/*
 * Turns contact with a matching item into one class-wide Nuke call and one effect, then consumes
 * the item; a contact that matches nothing does none of this.
 */
#include "framework/salvex/framework/PickupNuke.h"

#include "framework/salvex/framework/Nukeable.h"
#include "framework/salvex/framework/PickupContact.h"
#include "framework/tindral/framework/TaskBase.h"

SL_REFLECT(Quarnel::Salvex::Framework::PickupNuke) {
    using C = Quarnel::Salvex::Framework::PickupNuke;
    t.Field("id", &C::id).Field("emitter", &C::emitter);
}

namespace Quarnel::Salvex::Framework {

void PickupNuke::OnCollision(CollisionBase2D& collision) {
    Pickup* item = PickupContact::Match(collision, id);
    if (!item) return;
    Nukeable::Nuke();
    // Not tied to Nuke's outcome: the effect plays even if nothing was destroyed.
    Tindral::Framework::TaskBase::Play(emitter, {0, 0, 0}, nullptr, 1, 0);
    PickupContact::Consume(*item);
}

}  // namespace Quarnel::Salvex::Framework
