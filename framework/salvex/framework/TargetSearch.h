#pragma once
// The search that laser targets and targetables share: which registered markers may be
// chosen from a source, and which of them is chosen. Candidates are gathered into the
// marker class's own scratch list, so a search allocates nothing once the list has grown.

#include "framework/salvex/framework/IScoreBase.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Quarnel::Salvex::Framework::TargetSearch {

// True when `range` is 0, else when the two objects are at most `range` apart (in all
// three coordinates).
inline bool InRange(const engine::GameObject* a, const engine::GameObject* b, float range) {
    if (range == 0) return true;
    return glm::distance(a->transform()->position(), b->transform()->position()) <= range;
}

// A marker that may be chosen: alive on a live object, enabled and active, with a
// visible score base that no laser has locked, and within range of the source.
template <class Marker>
bool IsCandidate(const Marker* m, const engine::GameObject* source, float range) {
    if (!m || !m->gameObject() || !m->isActiveAndEnabled()) return false;
    const IScoreBase* s = m->scoreBase.get();
    if (!s || !s->isVisible() || s->isTargeted()) return false;
    return InRange(source, m->gameObject(), range);
}

// Picks from `candidates` (registry order): the first, replaced by any later one that is
// strictly nearer, and with `toughestFirst` only by one that is also strictly tougher
// and active. Empties `candidates`.
template <class Marker>
Marker* Choose(std::vector<Marker*>& candidates, const engine::GameObject* source, bool toughestFirst) {
    if (candidates.empty()) return nullptr;
    const engine::Vector3 from = source->transform()->position();
    Marker* choice = candidates.front();
    float choiceDistance = glm::distance(choice->transform()->position(), from);
    int32_t choiceIntegrity = choice->scoreBase->structuralIntegrity();
    for (Marker* candidate : candidates) {
        // The cheap tests first: most candidates are not tougher than the choice.
        int32_t integrity = 0;
        if (toughestFirst) {
            integrity = candidate->scoreBase->structuralIntegrity();
            if (integrity <= choiceIntegrity || candidate == choice ||
                !candidate->gameObject()->activeInHierarchy())
                continue;
        }
        const float distance = glm::distance(candidate->transform()->position(), from);
        if (distance >= choiceDistance) continue;
        choice = candidate;
        choiceDistance = distance;
        choiceIntegrity = toughestFirst ? integrity : candidate->scoreBase->structuralIntegrity();
    }
    candidates.clear();
    return choice;
}

// Appends the marker to `list` / removes its first occurrence.
template <class Marker>
void Join(std::vector<engine::Ref<Marker>>& list, Marker* m) {
    list.emplace_back(m);
}
template <class Marker>
void Leave(std::vector<engine::Ref<Marker>>& list, const Marker* m) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == m) {
            list.erase(it);
            return;
        }
}

}  // namespace Quarnel::Salvex::Framework::TargetSearch
