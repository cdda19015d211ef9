/*
 * Keeps the shared list of enabled targets and picks one from it for a laser. Awake has to find
 * the score base before OnEnable runs, because a target without one does not join; GetClosest then
 * filters the list by channel and candidacy and leaves the choice to TargetSearch.
 */
#include "framework/salvex/framework/LaserTarget.h"

#include "framework/salvex/framework/TargetSearch.h"

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::LaserTarget) {
    t.Field("index", &Quarnel::Salvex::Framework::LaserTarget::index);
}

namespace Quarnel::Salvex::Framework {

void LaserTarget::Awake() {
    if (!scoreBase) scoreBase = GetComponent<IScoreBase>();
}

void LaserTarget::OnEnable() {
    if (scoreBase) TargetSearch::Join(list, this);
}

void LaserTarget::OnDisable() {
    // Also reached by a target that never joined for want of a score base.
    TargetSearch::Leave(list, this);
}

LaserTarget* LaserTarget::GetClosest(int index, const GameObject* source, float targetRange) {
    if (list.empty() || !source || !source->activeInHierarchy()) return nullptr;
    _targets.clear();
    for (const Ref<LaserTarget>& entry : list) {
        LaserTarget* t = entry.get();
        if (t && t->index == index && TargetSearch::IsCandidate(t, source, targetRange))
            _targets.push_back(t);
    }
    return TargetSearch::Choose(_targets, source, true);
}

}  // namespace Quarnel::Salvex::Framework
