/*
 * Adapts the shield settings to the shared HeldPickup routine. A contact packs the current fields
 * into rules and messages and hands them to Take, together with the held shield and its score
 * reference, which persist from one contact to the next.
 */
#include "framework/salvex/framework/PickupShield.h"

#include "framework/salvex/framework/HeldPickup.h"
#include "framework/salvex/framework/SceneTemplate.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupShield) {
    using C = Quarnel::Salvex::Framework::PickupShield;
    t.Field("id", &C::id).Field("prefab", &C::prefab).Field("mode", &C::mode).Field("increase", &C::increase);
    t.Field("max", &C::max).Field("activatedText", &C::activatedText).Field("reloadedText", &C::reloadedText);
    t.Field("messengerSettings", &C::messengerSettings).Field("_shield", &C::_shield);
}

namespace Quarnel::Salvex::Framework {

void PickupShield::Awake() {
    CollisionBase2D::Awake();
    DeactivateSceneTemplate(prefab.get());
}

void PickupShield::OnCollision(CollisionBase2D& collision) {
    // Built anew per contact, so a field changed while the game runs counts from the next item on.
    const HeldPickup::Rules rules{prefab.get(), mode == Mode::straightToMax, increase, max, true};
    const HeldPickup::Messages messages{messengerSettings.activatedId, messengerSettings.reloadedId,
                                        activatedText, reloadedText};
    HeldPickup::Take(collision, id, rules, messages, transform(), _shield, _scoreBase);
}

}  // namespace Quarnel::Salvex::Framework
