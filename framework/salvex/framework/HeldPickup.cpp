/*
 * Turns one contact into at most one change of the receiver's kept object. Take filters the
 * contact, Apply decides and writes the integrity, and the Result tells Take whether to show a
 * message and whether to consume the item. The kept object and its score base belong to the
 * receiver and come in by reference, so the next contact starts from what this one left.
 */
#include "framework/salvex/framework/HeldPickup.h"

#include "framework/salvex/framework/PickupContact.h"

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
    // Tested before the writes below, which go through `s`: a kept object whose score base is gone
    // uses the item up.
    if (!rules.prefab || !held || !s) return Result::UsedUp;
    if (rules.straightToMax) {
        if (rules.max <= 0 && rules.nonPositiveMaxKeepsIntegrity) return Result::UsedUp;
        s->SetStructuralIntegrity(rules.max);
    } else {
        // The cap holds after the addition: with max 100, increase 30 and integrity 80, min(100,
        // 110) writes 100. An integrity already above max is brought down to it.
        s->SetStructuralIntegrity(std::min(rules.max, s->structuralIntegrity() + rules.increase));
    }
    return Result::Reloaded;
}

void Take(CollisionBase2D& other, const std::string& id, const Rules& rules, const Messages& messages,
          Transform* ship, Ref<GameObject>& held, ScoreBaseRef& scoreBase) {
    Pickup* item = PickupContact::Match(other, id);
    if (!item) return;
    const Result result = Apply(rules, ship, held, scoreBase);
    if (result == Result::Leave) return;
    if (result != Result::UsedUp) {
        const bool activated = result == Result::Activated;
        // `scoreBase` is set here, because Apply returns Activated or Reloaded only after it has
        // written through it.
        PickupContact::Show(activated ? messages.activatedId : messages.reloadedId,
                            PickupContact::Percent(activated ? messages.activatedText : messages.reloadedText,
                                                   static_cast<float>(rules.max),
                                                   static_cast<float>(scoreBase->structuralIntegrity())),
                            item->transform()->position());
    }
    // Comes last because the message above still reads the item's position.
    PickupContact::Consume(*item);
}

}  // namespace Quarnel::Salvex::Framework::HeldPickup
