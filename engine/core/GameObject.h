#pragma once
// GameObject: a named, tagged node of a scene with a Transform and components.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // Creates an object with no scene: the building block of templates.
    static GameObject* CreateDetached(const std::string& name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    // Left out of the editor's list of scene objects (the dump marks it); it still
    // exists and acts as any other.
    bool hideInHierarchy() const { return hideInHierarchy_; }
    void SetHideInHierarchy(bool hide) { hideInHierarchy_ = hide; }
    // Not part of the game's state: an aid that only watches the game and gives input,
    // as a player does (the autoplay pilot). The state hash leaves it and its children
    // out, so that a run flown by it and the replay of its recording hash the same.
    bool dontSave() const { return dontSave_; }
    void SetDontSave(bool dontSave) { dontSave_ = dontSave; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: callbacks of the whole subtree run before this returns.
    void SetActive(bool active);

    // Components -----------------------------------------------------------------
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(T::StaticType()));
    }
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // Searches this object, then its children depth first (inactive ones only with includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finding ---------------------------------------------------------------------
    // An active object by name, or by path "Root/Child/Grandchild" from a scene root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    void DumpState(Json&) const {}

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    void RemoveComponentNow(Component* c);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool hideInHierarchy_ = false;
    bool dontSave_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- inline templates that need the full GameObject ---------------------------

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (Transform* child : transform_->children())
        if (T* p = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (const auto& c : components_)
        if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    for (Transform* child : transform_->children()) {
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* p = t->gameObject()->GetComponent<T>()) return p;
    return nullptr;
}

// Destroys an object (with its children) or a component at the end of the frame,
// or after `delay` seconds of game time.
void Destroy(Object* o, float delay = 0.f);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0.f) {
    if (T* p = r.get()) Destroy(static_cast<Object*>(p), delay);
}
// Destroys at once, callbacks included. For tools and tests, not for game code.
void DestroyImmediate(Object* o);

}  // namespace engine

#include "engine/core/RefCodec.h"
