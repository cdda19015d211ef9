/*
 * Keeps the class-wide list in step with enabling and disabling, and searches it in two passes:
 * IsCandidate filters it into _targets, then Choose picks one and empties _targets again.
 */
#include "framework/salvex/framework/Targetable.h"

#include "framework/salvex/framework/TargetSearch.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Targetable) {}

namespace Quarnel::Salvex::Framework {

void Targetable::Awake() {
    if (!scoreBase) scoreBase = GetComponent<IScoreBase>();
}

void Targetable::OnEnable() {
    // A marker without a score base at this moment stays unlisted until it is next enabled with
    // one.
    if (scoreBase) TargetSearch::Join(list, this);
}

void Targetable::OnDisable() {
    TargetSearch::Leave(list, this);
}

GameObject* Targetable::GetClosest(const GameObject* source, bool toughestFirst, float targetRange) {
    if (list.empty() || !source || !source->activeInHierarchy()) return nullptr;
    _targets.clear();
    for (const Ref<Targetable>& entry : list)
        if (TargetSearch::IsCandidate(entry.get(), source, targetRange)) _targets.push_back(entry.get());
    Targetable* choice = TargetSearch::Choose(_targets, source, toughestFirst);
    return choice ? choice->gameObject() : nullptr;
}

}  // namespace Quarnel::Salvex::Framework
