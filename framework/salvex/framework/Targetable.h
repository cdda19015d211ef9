#pragma once
// Targetable: marks an object that TargetEnemy bullets may aim at. Enabled targetables
// with a score base stand in the class-wide list in order of enabling.

#include "framework/salvex/framework/ScoreBaseRef.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Quarnel::Salvex::Framework {

class Targetable : public engine::Behaviour {
    SL_COMPONENT(Targetable, engine::Behaviour)
public:
    // The object's own IScoreBase when not set (looked up when created).
    ScoreBaseRef scoreBase;

    static inline std::vector<engine::Ref<Targetable>> list;
    // Scratch list of one search; empty between searches.
    static inline std::vector<Targetable*> _targets;

    // The target for a TargetEnemy bullet fired from `source`: the nearest candidate (the
    // earlier on a tie), or with `toughestFirst` one that is both tougher and nearer than
    // the choice so far. A `targetRange` of 0 is unlimited. None without candidates.
    static engine::GameObject* GetClosest(const engine::GameObject* source, bool toughestFirst,
                                          float targetRange);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Salvex::Framework
