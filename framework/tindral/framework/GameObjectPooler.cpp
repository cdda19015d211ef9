/*
 * Keeps inactive copies of a template ready and hands them out on request. Awake fills the pool
 * and then adds the pooler to the class-wide list, which the static lookups search and OnDestroy
 * leaves. A lookup by template first finds a list position, then continues as a lookup by index.
 * Nothing records that a copy was handed out: being active in the hierarchy is the only sign of
 * use, so a caller must activate a copy before asking again or may get the same one twice.
 */
#include "framework/tindral/framework/GameObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/Instantiate.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::GameObjectPooler) {
    using C = Quarnel::Tindral::Framework::GameObjectPooler;
    t.Field("prefab", &C::prefab)
        .Field("initialize", &C::initialize)
        .Field("allowGrowth", &C::allowGrowth)
        .Field("hideInHierarchy", &C::hideInHierarchy);
}

namespace Quarnel::Tindral::Framework {

namespace {
const std::string kCloneMark = "(Clone)";
const std::string kPooledMark = "(Pooled Game Object)";

void MarkPooled(GameObject* copy) {
    std::string name = copy->name();
    // Each search resumes just past the inserted mark; "Rock(Clone)" becomes "Rock(Pooled Game
    // Object)".
    for (size_t at = name.find(kCloneMark); at != std::string::npos;
         at = name.find(kCloneMark, at + kPooledMark.size()))
        name.replace(at, kCloneMark.size(), kPooledMark);
    copy->SetName(std::move(name));
}

bool IsFree(const Ref<GameObject>& copy) {
    const GameObject* go = copy.get();
    return go && !go->activeInHierarchy();
}
}  // namespace

void GameObjectPooler::Awake() {
    GameObject* original = prefab.get();
    // Leaving here also skips the registration at the end, so the lookups do not find a pooler
    // that had no template at this point.
    if (!original) return;
    // A template placed in the level must not act itself: only its copies do.
    if (original->scene() && original->scene()->isLoaded()) original->SetActive(false);
    if (initialize < 0)
        Log::Warning("GameObjectPooler '{}': initialize is {}; making no copies up front", name(),
                     initialize);
    // A negative count makes no copies but does not stop the registration below, so the pooler can
    // still serve through growth.
    for (int i = 0; i < initialize; ++i) MakeCopy();
    _objectPooler.emplace_back(this);
}

void GameObjectPooler::OnDestroy() {
    const auto it = std::find_if(_objectPooler.begin(), _objectPooler.end(),
                                 [this](const Ref<GameObjectPooler>& p) { return p.get() == this; });
    // There is no entry to erase when Awake left early for lack of a template.
    if (it != _objectPooler.end()) _objectPooler.erase(it);
}

void GameObjectPooler::Validate(DataChecker& check) const {
    if (initialize < 0) check.Warning("initialize is negative; no copies are made up front");
    if (!prefab.wasAssigned()) check.Warning("has no prefab; it makes no copies and serves no requests");
}

GameObject* GameObjectPooler::MakeCopy() {
    GameObject* copy = Instantiate(prefab.get());
    if (!copy) return nullptr;
    // Made inactive before it joins the pool, since an active copy would count as in use.
    copy->SetActive(false);
    MarkPooled(copy);
    if (hideInHierarchy) copy->SetHideInHierarchy(true);
    _pool.emplace_back(copy);
    return copy;
}

GameObject* GameObjectPooler::GetAvailableObject(const GameObject* prefab) {
    if (!prefab) return nullptr;
    const int index = GetIndex(prefab->name(), prefab->GetInstanceID());
    if (index >= 0) return GetAvailableObject(index);
    GameObject* copy = Instantiate(const_cast<GameObject*>(prefab));
    if (copy) copy->SetActive(false);
    return copy;
}

// The position holds only until a pooler is destroyed, because erasing its entry shifts the later
// ones down.
int GameObjectPooler::GetIndex(const std::string& name, uint64_t id) {
    for (size_t i = 0; i < _objectPooler.size(); ++i) {
        const GameObjectPooler* pooler = _objectPooler[i].get();
        const GameObject* original = pooler ? pooler->prefab.get() : nullptr;
        if (original && original->name() == name && original->GetInstanceID() == id)
            return static_cast<int>(i);
    }
    return -1;
}

GameObject* GameObjectPooler::GetAvailableObject(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _objectPooler.size()) {
        Log::Warning("GameObjectPooler: there is no pooler at position {} (there are {})", index,
                     _objectPooler.size());
        return nullptr;
    }
    GameObjectPooler* pooler = _objectPooler[index].get();
    const GameObject* original = pooler ? pooler->prefab.get() : nullptr;
    if (!original) return nullptr;
    for (const Ref<GameObject>& entry : pooler->_pool) {
        if (!IsFree(entry)) continue;
        GameObject* copy = entry.get();
        copy->SetActive(false);
        // The last user may have moved or resized the copy; rotation is not reset here.
        copy->transform()->SetPosition(original->transform()->position());
        copy->transform()->SetLocalScale(original->transform()->localScale());
        return copy;
    }
    // Growth is permanent: MakeCopy adds the new copy to the pool, where later lookups can reuse
    // it.
    if (!pooler->allowGrowth) return nullptr;
    return pooler->MakeCopy();
}

}  // namespace Quarnel::Tindral::Framework
