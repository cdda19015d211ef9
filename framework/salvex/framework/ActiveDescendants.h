#pragma once
// The components of an object and of its descendants that are active below it, in
// hierarchy order (an object before its children, children in order). Unlike
// GetComponentsInChildren it does not ask whether the object itself is active in the
// hierarchy yet, so it also serves while the object is being activated (from Awake).

#include "engine/core/GameObject.h"

#include <vector>

namespace Quarnel::Salvex::Framework {

template <class T>
void CollectInActiveDescendants(const engine::GameObject* go, std::vector<T*>& out) {
    for (T* c : go->GetComponents<T>()) out.push_back(c);
    const engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf()) CollectInActiveDescendants(child, out);
    }
}

template <class T>
std::vector<T*> ComponentsInActiveDescendants(const engine::GameObject* go) {
    std::vector<T*> out;
    CollectInActiveDescendants(go, out);
    return out;
}

}  // namespace Quarnel::Salvex::Framework
