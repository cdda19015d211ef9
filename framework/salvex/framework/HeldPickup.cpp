#include "framework/salvex/framework/HeldPickup.h"

#include "engine/scene/Instantiate.h"

#include <algorithm>

using namespace engine;

namespace Quarnel::Salvex::Framework::HeldPickup {

Result Apply(const Rules& rules, Transform* ship, Ref<GameObject>& held, ScoreBaseRef& scoreBase) {
    if (rules.prefab && !held) {
        held = Instantiate(rules.prefab, ship);
        if (!held) return Result::Leave;
        held->SetActive(true);
        scoreBase = held->GetComponent<IScoreBase>();
        if (!scoreBase) return Result::Leave;
        scoreBase->SetStructuralIntegrity(rules.straightToMax ? rules.max : rules.increase);
        return Result::Activated;
    }
    IScoreBase* s = scoreBase.get();
    if (!rules.prefab || !held || !s) return Result::UsedUp;
    if (rules.straightToMax) {
        if (rules.max <= 0 && rules.nonPositiveMaxKeepsIntegrity) return Result::UsedUp;
        s->SetStructuralIntegrity(rules.max);
    } else {
        s->SetStructuralIntegrity(std::min(rules.max, s->structuralIntegrity() + rules.increase));
    }
    return Result::Reloaded;
}

}  // namespace Quarnel::Salvex::Framework::HeldPickup
