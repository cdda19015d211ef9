#pragma once
// LaserTarget: marks an object that lasers of its channel (`index`) may lock on to.
// Enabled laser targets with a score base stand in the class-wide list in order of
// enabling.

#include "framework/salvex/framework/ScoreBaseRef.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Quarnel::Salvex::Framework {

class LaserTarget : public engine::Behaviour {
    SL_COMPONENT(LaserTarget, engine::Behaviour)
public:
    // The laser channel.
    int32_t index = 0;
    // The object's own IScoreBase when not set (looked up when created).
    ScoreBaseRef scoreBase;

    static inline std::vector<engine::Ref<LaserTarget>> list;
    // Scratch list of one search; empty between searches.
    static inline std::vector<LaserTarget*> _targets;

    // The target a laser of channel `index` fired from `source` locks on to: the earliest
    // eligible one, unless a later one is both tougher and nearer than the choice so far.
    // A `targetRange` of 0 is unlimited. None without candidates.
    static LaserTarget* GetClosest(int index, const engine::GameObject* source, float targetRange);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quarnel::Salvex::Framework
