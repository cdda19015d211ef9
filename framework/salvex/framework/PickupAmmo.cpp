/*
 * Refills a group of guns from one item and reports a single percentage for the whole group. A
 * contact first reads the counters to word the message, then raises each gun on its own, and uses
 * up the item last because the message needs its position. The per-frame update watches the same
 * guns for the moment they run dry.
 */
#include "framework/salvex/framework/PickupAmmo.h"

#include "framework/salvex/framework/ActiveDescendants.h"
#include "framework/salvex/framework/PickupContact.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupAmmo) {
    using C = Quarnel::Salvex::Framework::PickupAmmo;
    t.Field("id", &C::id).Field("spawners", &C::spawners).Field("spawnerId", &C::spawnerId);
    t.Field("mode", &C::mode).Field("increase", &C::increase).Field("max", &C::max);
    t.Field("activatedText", &C::activatedText).Field("deactivatedText", &C::deactivatedText);
    t.Field("reloadedText", &C::reloadedText).Field("messengerSettings", &C::messengerSettings);
}

namespace Quarnel::Salvex::Framework {

void PickupAmmo::Awake() {
    CollisionBase2D::Awake();
    // A list that already has entries is left as it is; the search by id only fills an empty one.
    if (!spawners.empty()) return;
    for (BulletSpawner* gun : ComponentsInActiveDescendants<BulletSpawner>(gameObject()))
        if (gun->id == spawnerId) spawners.emplace_back(gun);
}

void PickupAmmo::OnCollision(CollisionBase2D& collision) {
    Pickup* item = PickupContact::Match(collision, id);
    if (!item) return;
    int32_t sum = 0, n = 0;
    for (const Ref<BulletSpawner>& gun : spawners) {
        if (!gun) continue;
        ++n;
        // A negative counter adds nothing to the sum, though its gun still counts in the average.
        if (gun->timer.counter >= 0) sum += gun->timer.counter;
    }
    // The message shows the average level: guns at 100 and 300 with a step of 250 and a maximum of
    // 1000 give 200 + 250 = 450, so 45%, while the guns themselves go to 350 and 550.
    const int32_t level = mode == Mode::straightToMax ? max : std::min(max, increase + (n > 0 ? sum / n : 0));
    const bool reloaded = sum != 0;
    PickupContact::Show(reloaded ? messengerSettings.reloadedId : messengerSettings.activatedId,
                        PickupContact::Percent(reloaded ? reloadedText : activatedText, max, level),
                        item->transform()->position());
    for (const Ref<BulletSpawner>& gun : spawners) {
        if (!gun) continue;
        int32_t& counter = gun->timer.counter;
        counter = mode == Mode::straightToMax ? max : std::min(max, counter + increase);
    }
    PickupContact::Consume(*item);
}

void PickupAmmo::Update() {
    // Without guns "every gun ran dry" would hold in every frame; say nothing instead.
    bool any = false;
    for (const Ref<BulletSpawner>& gun : spawners) {
        if (!gun) continue;
        any = true;
        // One gun outside its zero state is enough to keep the message back.
        if (!gun->timer.GetCounterZeroState()) return;
    }
    if (!any) return;
    PickupContact::Show(messengerSettings.deactivatedId, PickupContact::Percent(deactivatedText, max, 0),
                        transform()->position());
}

}  // namespace Quarnel::Salvex::Framework
