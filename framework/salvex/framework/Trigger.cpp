/*
 * Polls two keys after the frame's updates and drives the listed spawners: held keys fire them, a
 * release resets their timers.
 */
#include "framework/salvex/framework/Trigger.h"

#include "framework/salvex/framework/BulletSpawnerBase.h"

#include "engine/input/Input.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Trigger) {
    using C = Quarnel::Salvex::Framework::Trigger;
    t.Field("id", &C::id).Field("key", &C::key).Field("altKey", &C::altKey);
}

namespace Quarnel::Salvex::Framework {

namespace {
bool Held(KeyCode k) {
    return k != KeyCode::None && Input::GetKey(k);
}
bool Released(KeyCode k) {
    return k != KeyCode::None && Input::GetKeyUp(k);
}
}  // namespace

void Trigger::LateUpdate() {
    if (Held(key) || Held(altKey)) {
        // Indexed rather than iterated, so the loop stays valid if the list changes size during
        // UpdateSpawner.
        for (size_t i = 0; i < _spawners.size(); ++i)
            if (BulletSpawnerBase* s = _spawners[i].get()) s->UpdateSpawner();
        return;
    }
    // Reached only with neither key held: letting go of one while the other is down resets
    // nothing.
    if (!Released(key) && !Released(altKey)) return;
    for (const Ref<BulletSpawnerBase>& entry : _spawners)
        if (BulletSpawnerBase* s = entry.get()) s->timer.timer = 0;
}

}  // namespace Quarnel::Salvex::Framework
