/*
 * Writes the live object tree as JSON. DumpWorld walks the roots of the loaded scenes, DumpTree
 * recurses through the children, and DumpComponent lets each component's reflected types write
 * their fields. A Describer travels along as the write context and turns object references into
 * readable text, so a reference is written as a path and not as a nested copy of its target.
 */
#include "engine/scene/SceneDump.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateStore.h"

namespace engine {
namespace {

// Walks up from the object and puts each parent's name in front, giving "Root/Child/Leaf".
// Siblings with equal names give equal paths.
std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (const Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

class Describer final : public WriteContext {
public:
    Json Describe(const Object* target, bool wasAssigned) const override {
        // Tells a reference that once had a target from one that was never set.
        if (!target) return wasAssigned ? Json("(destroyed)") : Json(nullptr);
        const auto* comp = dynamic_cast<const Component*>(target);
        const GameObject* go = comp ? comp->gameObject() : dynamic_cast<const GameObject*>(target);
        if (!go) return Json(nullptr);
        std::string text;
        const GameObject* root = go->transform()->root()->gameObject();
        // Not empty only when the root is a template held by the store. For the child Gun of a
        // root Enemy loaded from @templates/enemy, PathOf gives "Enemy/Gun"; cutting the root's 5
        // letters leaves "/Gun", so the text is "@templates/enemy/Gun".
        const std::string tmpl = TemplateStore::Get().ReferenceOf(root);
        if (!tmpl.empty()) {
            text = tmpl;
            if (go != root) text += PathOf(go).substr(root->name().size());
        } else {
            text = "#" + PathOf(go);
        }
        // A transform gets no suffix, so a reference to it reads the same as one to its object.
        if (comp && !dynamic_cast<const Transform*>(comp)) text += ":" + comp->type().shortName();
        return text;
    }
};

Json Vec(const Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json DumpComponent(const Component* c, const WriteContext& ctx) {
    Json o = Json::object();
    o["type"] = c->type().name();
    if (const auto* b = dynamic_cast<const Behaviour*>(c)) o["enabled"] = b->enabled();
    for (const TypeInfo* t : c->type().Chain()) t->WriteObject(t->Cast(c), o, ctx);
    // Collected apart from the reflected fields, and left out when the component adds nothing.
    Json state = Json::object();
    c->DumpState(state);
    if (!state.empty()) o["state"] = state;
    return o;
}

// The dontSave filter is applied to children, not to `go` itself, so callers decide about the
// object they pass in. Skipping a child drops its whole subtree.
Json DumpTree(const GameObject* go, const WriteContext& ctx, bool withDontSave) {
    Json o = Json::object();
    o["name"] = go->name();
    o["tag"] = go->tag();
    const std::string& layer = Layers::LayerToName(go->layer());
    // A layer without a name is written as its number.
    o["layer"] = layer.empty() ? Json(go->layer()) : Json(layer);
    o["active"] = go->activeSelf();
    if (go->hideInHierarchy()) o["hideInHierarchy"] = true;
    if (go->dontSave()) o["dontSave"] = true;
    o["activeInHierarchy"] = go->activeInHierarchy();
    const Transform* t = go->transform();
    o["position"] = Vec(t->localPosition());
    o["rotation"] = Vec(t->localEulerAngles());
    o["scale"] = Vec(t->localScale());
    o["worldPosition"] = Vec(t->position());
    Json comps = Json::array();
    for (const auto& c : go->components())
        if (c.get() != t) comps.push_back(DumpComponent(c.get(), ctx));
    o["components"] = comps;
    Json kids = Json::array();
    for (const Transform* child : t->children())
        if (withDontSave || !child->gameObject()->dontSave())
            kids.push_back(DumpTree(child->gameObject(), ctx, withDontSave));
    o["children"] = kids;
    return o;
}

}  // namespace

Json DumpObject(const GameObject* go) {
    return DumpTree(go, Describer(), true);
}

Json DumpWorld(bool withDontSave) {
    Describer ctx;
    World& w = World::Get();
    Json out = Json::object();
    out["frame"] = Time::frameCount();
    out["time"] = Time::timeAsDouble();
    out["activeScene"] = w.activeScene() ? Json(w.activeScene()->name()) : Json(nullptr);
    Json scenes = Json::array();
    for (const auto& s : w.scenes()) {
        // A scene still being built in the background is not loaded yet and stays out of the dump.
        if (!s->isLoaded()) continue;
        Json sj = Json::object();
        sj["name"] = s->name();
        sj["buildIndex"] = s->buildIndex();
        Json objects = Json::array();
        for (const Transform* r : s->roots())
            if (withDontSave || !r->gameObject()->dontSave())
                objects.push_back(DumpTree(r->gameObject(), ctx, withDontSave));
        sj["objects"] = objects;
        scenes.push_back(sj);
    }
    out["scenes"] = scenes;
    return out;
}

}  // namespace engine
