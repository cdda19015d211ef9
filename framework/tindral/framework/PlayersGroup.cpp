/*
 * Answers queries about player ships from a cached member list. Enabling or disabling a member
 * raises a class-wide stale flag; the next query goes through GetList, which lowers the flag and
 * scans the world again. The locking variants pass their last answer back in as the preferred
 * object, so the target changes only once that object is destroyed or inactive.
 */
#include "framework/tindral/framework/PlayersGroup.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::PlayersGroup) {
    t.Field("id", &Quarnel::Tindral::Framework::PlayersGroup::id);
}

namespace Quarnel::Tindral::Framework {

namespace {
// A locked target is judged by its object alone, so it is kept even while its PlayersGroup is
// disabled.
bool AliveAndActive(const Ref<GameObject>& go) {
    const GameObject* g = go.get();
    return g && g->activeInHierarchy();
}
}  // namespace

const std::vector<Ref<PlayersGroup>>& PlayersGroup::GetList() {
    if (!_update) return _list;
    // Lowered even when there is no world; the empty list then stands until some member is enabled
    // or disabled.
    _update = false;
    _list.clear();
    if (!World::Exists()) return _list;
    // Components on active objects, enabled or not, in hierarchy order.
    World::Get().ForEachObject(
        [](GameObject* go) {
            for (const auto& c : go->components())
                if (auto* member = dynamic_cast<PlayersGroup*>(c.get())) _list.emplace_back(member);
        },
        false);
    return _list;
}

int PlayersGroup::Count() {
    int count = 0;
    for (const Ref<PlayersGroup>& member : GetList())
        if (const PlayersGroup* p = member.get(); p && p->isActiveAndEnabled()) ++count;
    return count;
}

GameObject* PlayersGroup::Get(const std::string& id) {
    for (const Ref<PlayersGroup>& member : GetList())
        if (const PlayersGroup* p = member.get(); p && p->isActiveAndEnabled() && p->id == id)
            return p->gameObject();
    return nullptr;
}

GameObject* PlayersGroup::GetFirstAvailable(const Ref<GameObject>& locked) {
    if (AliveAndActive(locked)) return locked.get();
    for (const Ref<PlayersGroup>& member : GetList())
        if (const PlayersGroup* p = member.get(); p && p->gameObject() && p->isActiveAndEnabled())
            return p->gameObject();
    return nullptr;
}

GameObject* PlayersGroup::GetFirstAvailableAndLock() {
    // With no eligible member this stores none, so the next call searches afresh.
    _firstAvailableLocked = GetFirstAvailable(_firstAvailableLocked);
    return _firstAvailableLocked.get();
}

GameObject* PlayersGroup::GetRandom(const Ref<GameObject>& locked) {
    if (AliveAndActive(locked)) return locked.get();
    const auto& list = GetList();
    // Leaves before the draw, since an empty list has no valid index.
    if (list.empty()) return nullptr;
    const PlayersGroup* picked = list[Random::Range(0, static_cast<int>(list.size()))].get();
    return picked ? picked->gameObject() : nullptr;
}

GameObject* PlayersGroup::GetRandomAndLock() {
    _randomLocked = GetRandom(_randomLocked);
    return _randomLocked.get();
}

bool PlayersGroup::IsMember(const GameObject* gameObject) {
    if (!gameObject) return false;
    const auto* own = gameObject->GetComponent<PlayersGroup>();
    if (!own) return false;
    // Having the component is not enough: the list leaves out members whose object was inactive at
    // the last rebuild.
    for (const Ref<PlayersGroup>& member : GetList())
        if (member.get() == own) return true;
    return false;
}

void PlayersGroup::OnEnable() {
    _update = true;
}
void PlayersGroup::OnDisable() {
    _update = true;
}

}  // namespace Quarnel::Tindral::Framework
