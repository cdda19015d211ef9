#include "framework/salvex/framework/Targetable.h"

#include <algorithm>

using namespace engine;

SL_REFLECT(Quarnel::Salvex::Framework::Targetable) {}

namespace Quarnel::Salvex::Framework {

namespace {
bool InRange(const GameObject* a, const GameObject* b, float range) {
    if (range == 0) return true;
    return glm::distance(a->transform()->position(), b->transform()->position()) <= range;
}
float DistanceTo(const Targetable* t, const Vector3& from) {
    return glm::distance(t->transform()->position(), from);
}
}  // namespace

void Targetable::Awake() {
    if (!scoreBase) scoreBase = GetComponent<IScoreBase>();
}

void Targetable::OnEnable() {
    if (scoreBase) list.emplace_back(this);
}

void Targetable::OnDisable() {
    const auto it =
        std::find_if(list.begin(), list.end(), [this](const Ref<Targetable>& t) { return t.get() == this; });
    if (it != list.end()) list.erase(it);
}

GameObject* Targetable::GetClosest(const GameObject* source, bool toughestFirst, float targetRange) {
    if (list.empty() || !source || !source->activeInHierarchy()) return nullptr;
    _targets.clear();
    for (const Ref<Targetable>& entry : list) {
        Targetable* t = entry.get();
        if (!t || !t->isActiveAndEnabled() || !t->scoreBase) continue;
        if (!t->scoreBase->isVisible() || t->scoreBase->isTargeted()) continue;
        if (!InRange(source, t->gameObject(), targetRange)) continue;
        _targets.push_back(t);
    }
    if (_targets.empty()) return nullptr;
    const Vector3 from = source->transform()->position();
    Targetable* choice = _targets.front();
    for (Targetable* candidate : _targets) {
        const bool nearer = DistanceTo(candidate, from) < DistanceTo(choice, from);
        if (!toughestFirst) {
            if (nearer) choice = candidate;
            continue;
        }
        if (candidate != choice && candidate->gameObject()->activeInHierarchy() && nearer &&
            candidate->scoreBase->structuralIntegrity() > choice->scoreBase->structuralIntegrity())
            choice = candidate;
    }
    _targets.clear();
    return choice->gameObject();
}

}  // namespace Quarnel::Salvex::Framework
