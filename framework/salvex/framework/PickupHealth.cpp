/*
 * Repairs the ship through its score base when a matching item touches it, then shows the
 * resulting integrity and uses the item up. The message reads the integrity back from the ship
 * after the change.
 */
#include "framework/salvex/framework/PickupHealth.h"

#include "framework/salvex/framework/PickupContact.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupHealth) {
    using C = Quarnel::Salvex::Framework::PickupHealth;
    t.Field("id", &C::id).Field("mode", &C::mode).Field("increase", &C::increase).Field("max", &C::max);
    t.Field("text", &C::text).Field("messengerSettings", &C::messengerSettings);
}

namespace Quarnel::Salvex::Framework {

void PickupHealth::Awake() {
    CollisionBase2D::Awake();
    if (!_scoreBase) _scoreBase = GetComponent<IScoreBase>();
}

void PickupHealth::OnCollision(CollisionBase2D& collision) {
    Pickup* item = PickupContact::Match(collision, id);
    IScoreBase* ship = _scoreBase.get();
    // Without a score base the item is left in the level.
    if (!item || !ship) return;
    if (mode == Mode::straightToMax) {
        // With no maximum to jump to, the item is used up without repair or message.
        if (max <= 0) {
            PickupContact::Consume(*item);
            return;
        }
        ship->SetStructuralIntegrity(max);
    } else {
        ship->SetStructuralIntegrity(ship->structuralIntegrity() + increase);
        // Capped after the step: 90 + 25 = 115 is brought back to 100. An integrity already above
        // the maximum is lowered to it too.
        if (max > 0 && ship->structuralIntegrity() > max) ship->SetStructuralIntegrity(max);
    }
    PickupContact::Show(messengerSettings.genericId,
                        PickupContact::Percent(text, static_cast<float>(max), ship->structuralIntegrity()),
                        item->transform()->position());
    PickupContact::Consume(*item);
}

}  // namespace Quarnel::Salvex::Framework
