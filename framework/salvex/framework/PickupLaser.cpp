/*
 * Refills one laser spawner from matching items and announces when it runs dry. The spawner is
 * settled at creation; contacts and the per-frame update then both work on its timer's counter. A
 * contact works out the new level first, so the message and the stored counter agree.
 */
#include "framework/salvex/framework/PickupLaser.h"

#include "framework/salvex/framework/ActiveDescendants.h"
#include "framework/salvex/framework/PickupContact.h"

#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::PickupLaser) {
    using C = Quarnel::Salvex::Framework::PickupLaser;
    t.Field("id", &C::id).Field("spawner", &C::spawner).Field("spawnerId", &C::spawnerId);
    t.Field("mode", &C::mode).Field("increase", &C::increase).Field("max", &C::max);
    t.Field("activatedText", &C::activatedText).Field("deactivatedText", &C::deactivatedText);
    t.Field("reloadedText", &C::reloadedText).Field("messengerSettings", &C::messengerSettings);
}

namespace Quarnel::Salvex::Framework {

void PickupLaser::Awake() {
    CollisionBase2D::Awake();
    // A spawner set beforehand wins; otherwise the first one found with the right id is taken and
    // the search stops.
    if (!spawner) {
        for (LaserSpawner* laser : ComponentsInActiveDescendants<LaserSpawner>(gameObject()))
            if (laser->id == spawnerId) {
                spawner = laser;
                break;
            }
    }
    // Warned about at creation, since from then on contacts and updates quietly do nothing while
    // there is no spawner, and items stay unused.
    if (!spawner)
        Log::Warning("PickupLaser {}: laser spawner \"{}\" not found!", gameObject()->name(), spawnerId);
}

void PickupLaser::OnCollision(CollisionBase2D& collision) {
    Pickup* item = PickupContact::Match(collision, id);
    LaserSpawner* laser = spawner.get();
    if (!item || !laser) return;
    // A reference, so assigning the level further down changes the laser's own timer.
    int32_t& counter = laser->timer.counter;
    // Read before the refill: an empty laser is announced as activated, one with anything left as
    // reloaded.
    const bool reloaded = counter != 0;
    // A counter of 900 with a step of 250 and a maximum of 1000 stops at 1000 and shows 100%; an
    // empty one goes to 250 and shows 25%.
    const int32_t level = mode == Mode::straightToMax ? max : std::min(max, counter + increase);
    PickupContact::Show(reloaded ? messengerSettings.reloadedId : messengerSettings.activatedId,
                        PickupContact::Percent(reloaded ? reloadedText : activatedText, max, level),
                        item->transform()->position());
    counter = level;
    PickupContact::Consume(*item);
}

void PickupLaser::Update() {
    LaserSpawner* laser = spawner.get();
    if (!laser || !laser->timer.GetCounterZeroState()) return;
    PickupContact::Show(messengerSettings.deactivatedId, PickupContact::Percent(deactivatedText, max, 0),
                        transform()->position());
}

}  // namespace Quarnel::Salvex::Framework
