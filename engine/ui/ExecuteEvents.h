#pragma once
// Sending pointer events to the behaviours that implement a handler interface.

#include "engine/core/GameObject.h"

namespace engine {

// Calls `fn(handler)` for every enabled behaviour of `go` implementing H, in component
// order; false when there is none. Handlers may destroy or deactivate things as they go.
template <class H, class Fn>
bool ExecuteEvent(GameObject* go, Fn&& fn) {
    if (!go) return false;
    const ObjectHandle self = go->handle();
    bool handled = false;
    for (size_t i = 0; i < go->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
        if (!b || !b->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<H*>(b);
        if (!h) continue;
        handled = true;
        fn(*h);
        if (ObjectTable::Get(self) != go) break;
    }
    return handled;
}

template <class H>
bool HasEventHandler(const GameObject* go) {
    for (const auto& c : go->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(b)) return true;
    }
    return false;
}

// The nearest object from `go` up its parents with a handler for H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasEventHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Sends the event to GetEventHandler<H>(go); returns the object that took it, or null.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) ExecuteEvent<H>(target, fn);
    return target;
}

}  // namespace engine
