/*
 * Holds an object's components and active flag, and finds objects by name, path or tag. Creation,
 * activation and destruction go through the World, which also supplies the walk the finders use.
 * Their callbacks cannot end that walk, so the single-object finders test `found` to keep the
 * first match. The Transform must sit in slot 0 of `components_`, as the destructor counts on it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // The Transform goes last: other components may still look at it while they die.
    for (size_t i = components_.size(); i-- > 1;) components_[i].reset();
    // Only slot 0 is still alive here: with four components the loop resets 3, 2, then 1.
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name) {
    World& w = World::Get();
    // With no active scene, one named "Untitled" is made to hold the object.
    return w.NewObject(name, w.activeScene() ? w.activeScene() : w.CreateScene("Untitled"));
}

GameObject* GameObject::CreateDetached(const std::string& name) {
    return World::Get().NewObject(name, nullptr);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World& w = World::Get();
    const Transform* p = transform_->parent();
    // A root takes its scene's loaded state as its parent's, so a detached root, having no scene,
    // passes false.
    const bool parentActive = p ? p->gameObject()->activeInHierarchy() : (scene_ && scene_->isLoaded());
    w.UpdateActivation(this, parentActive);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    // An object has one Transform, so adding another hands back the existing one.
    if (&type == &Transform::StaticType()) return transform_;
    Component* c = type.Create();
    if (!c) {
        Log::Error("Component type {} cannot be added: it is abstract", type.name());
        return nullptr;
    }
    // The owner is set and the component listed before OnAttached, which may then use gameObject()
    // and GetComponent. The World hears of it last, once attaching is done.
    c->gameObject_ = this;
    components_.emplace_back(c);
    c->OnAttached();
    World::Get().ComponentAdded(c);
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->type().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::RemoveComponentNow(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == c; });
    // Erasing deletes the component, so `c` dangles afterwards; one not held here is ignored.
    if (it != components_.end()) components_.erase(it);
}

namespace {
GameObject* FindByPath(const std::string& path) {
    // "Root/Arm/Hand" splits into the root name "Root" and "Arm/Hand" for Transform::Find. If that
    // finds nothing, the walk goes on to other roots of the same name.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    GameObject* found = nullptr;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            if (found || go->transform()->parent() || go->name() != first) return;
            if (slash == std::string::npos) {
                found = go;
                return;
            }
            Transform* t = go->transform()->Find(path.substr(slash + 1));
            // The walk's filter covers only the root, so the child's own activity is tested here.
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        },
        false);
    return found;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) {
        // "/Root" loses its slash and matches roots only, while plain "Root" below matches at any
        // depth.
        return FindByPath(nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath);
    }
    GameObject* found = nullptr;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            if (!found && go->name() == nameOrPath) found = go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            if (!found && go->tag() == tag) found = go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            if (go->tag() == tag) out.push_back(go);
        },
        false);
    return out;
}

void Destroy(Object* o, float delay) {
    World::Get().Destroy(o, delay);
}
void DestroyImmediate(Object* o) {
    World::Get().DestroyImmediate(o);
}

}  // namespace engine
