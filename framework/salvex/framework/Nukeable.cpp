/*
 * Enabled markers with a score base keep themselves in one shared list, and a nuke gathers the
 * objects behind that list before it destroys the first of them.
 */
#include "framework/salvex/framework/Nukeable.h"

#include "framework/salvex/framework/TargetSearch.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Nukeable) {}

namespace Quarnel::Salvex::Framework {

void Nukeable::OnEnable() {
    _scoreBase = GetComponent<IScoreBase>();
    if (_scoreBase) TargetSearch::Join(list, this);
}

void Nukeable::OnDisable() {
    if (_scoreBase) TargetSearch::Leave(list, this);
}

void Nukeable::Nuke() {
    if (list.empty()) return;
    // Collected first: destroying can disable markers and so change the list.
    _nuked.clear();
    for (const Ref<Nukeable>& entry : list) {
        const Nukeable* n = entry.get();
        if (n && n->gameObject() && n->enabled()) _nuked.emplace_back(n->gameObject());
    }
    // Tested again because destroying one object can take a later one with it, such as its child.
    for (const Ref<GameObject>& object : _nuked)
        if (object) Destroy(object.get());
    _nuked.clear();
}

}  // namespace Quarnel::Salvex::Framework
