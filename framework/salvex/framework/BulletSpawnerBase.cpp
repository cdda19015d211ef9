#include "framework/salvex/framework/BulletSpawnerBase.h"

#include "framework/salvex/framework/ActiveDescendants.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::BulletSpawnerBase) {
    using C = Quarnel::Salvex::Framework::BulletSpawnerBase;
    t.Field("id", &C::id).Field("triggerId", &C::triggerId).Field("automatically", &C::automatically);
    t.Field("trigger", &C::trigger).Field("timer", &C::timer);
    t.Method("UpdateSpawner", &C::UpdateSpawner);
}

namespace Quarnel::Salvex::Framework {

BulletSpawnerBase* BulletSpawnerBase::GetSpawner(const std::string& id) {
    for (const Ref<BulletSpawnerBase>& entry : _spawners) {
        BulletSpawnerBase* s = entry.get();
        if (s && s->gameObject()->activeInHierarchy() && s->id == id) return s;
    }
    return nullptr;
}

void BulletSpawnerBase::Awake() {
    _spawners.emplace_back(this);
}

void BulletSpawnerBase::OnDestroy() {
    const auto it = std::find_if(_spawners.begin(), _spawners.end(),
                                 [this](const Ref<BulletSpawnerBase>& s) { return s.get() == this; });
    if (it != _spawners.end()) _spawners.erase(it);
}

void BulletSpawnerBase::OnEnable() {
    if (!trigger && !triggerId.empty()) {
        for (Trigger* t : ComponentsInActiveDescendants<Trigger>(gameObject()))
            if (!t->id.empty() && t->id == triggerId) {
                trigger = t;
                break;
            }
    }
    if (Trigger* t = trigger.get()) t->_spawners.emplace_back(this);
}

void BulletSpawnerBase::OnDisable() {
    Trigger* t = trigger.get();
    if (!t) return;
    auto& list = t->_spawners;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const Ref<BulletSpawnerBase>& s) { return s.get() == this; });
    if (it != list.end()) list.erase(it);
}

void BulletSpawnerBase::LateUpdate() {
    if (automatically && !trigger) UpdateSpawner();
}

GameObject* BulletSpawnerBase::OnSpawn() {
    return nullptr;
}

void BulletSpawnerBase::UpdateSpawner() {
    if (timer.Update()) OnSpawn();
}

}  // namespace Quarnel::Salvex::Framework
