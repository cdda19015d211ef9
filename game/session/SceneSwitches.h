#pragma once
// Switching the designer's optional scene objects on and off, and playing a named
// sound, without a test for "is it there" at every call.

#include "engine/core/GameObject.h"

#include <type_traits>

// Activates or deactivates the object (or the object of the component), if it exists.
template <class T>
void SetActive(const engine::Ref<T>& target, bool active) {
    T* t = target.get();
    if (!t) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        t->SetActive(active);
    else
        t->gameObject()->SetActive(active);
}

// Plays a sound of the game's sound player, if there is one.
void PlaySound(const char* name);
