#pragma once
// Copies of objects and templates. A copy clones the whole hierarchy with every
// reflected field; references that point inside the copied hierarchy are remapped to
// the copies, references outside stay as they are. The copy's root is named
// "<original name>(Clone)". It wakes up (Awake, OnEnable) before Instantiate returns.

#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// A detached copy (in no loaded scene, no callbacks run), with the original's names.
GameObject* CloneDetached(GameObject* original);

// Copies at the original's local position, at the root of the active scene.
GameObject* Instantiate(GameObject* original);
// Copies under `parent`, keeping the original's local position relative to it.
GameObject* Instantiate(GameObject* original, Transform* parent);
// Copies at a world position and rotation, at the root or under `parent`.
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

template <class T>
GameObject* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
    T* o = original.get();
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return Instantiate(o, position, rotation, parent);
    else
        return Instantiate(o->gameObject(), position, rotation, parent);
}

// Copies the component's object and returns the copy's matching component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

}  // namespace engine
