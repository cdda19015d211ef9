#include "framework/salvex/framework/PickupShield.h"

#include "framework/salvex/framework/HeldPickup.h"
#include "framework/salvex/framework/PickupContact.h"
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
    Pickup* item = PickupContact::Match(collision, id);
    if (!item) return;
    const HeldPickup::Rules rules{prefab.get(), mode == Mode::straightToMax, increase, max, true};
    const HeldPickup::Result result = HeldPickup::Apply(rules, transform(), _shield, _scoreBase);
    if (result == HeldPickup::Result::Leave) return;
    if (result != HeldPickup::Result::UsedUp) {
        const bool activated = result == HeldPickup::Result::Activated;
        PickupContact::Show(activated ? messengerSettings.activatedId : messengerSettings.reloadedId,
                            PickupContact::Percent(activated ? activatedText : reloadedText, max,
                                                   _scoreBase->structuralIntegrity()),
                            item->transform()->position());
    }
    PickupContact::Consume(*item);
}

}  // namespace Quarnel::Salvex::Framework
