/*
 * Copies a GameObject hierarchy in two passes. CopyTree first builds the objects and components
 * and records which copy belongs to which original. Only then does CloneDetached copy the field
 * values, because a field may refer to something later in the tree. The Instantiate overloads
 * rename the detached result, position it if asked, and hand it to World::Place last, so the copy
 * is filled in before it enters a scene.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <unordered_map>

namespace engine {
namespace {

// Generation in the upper 32 bits, slot in the lower: generation 2, slot 5 gives 8589934597. The
// same slot with another generation is a different key.
uint64_t Key(ObjectHandle h) {
    return (uint64_t(h.generation) << 32) | h.slot;
}

class Remapper final : public CloneContext {
public:
    void Map(const Object* from, const Object* to) { map_[Key(from->handle())] = to->handle(); }
    // Meaningful only once CopyTree has finished: a handle not mapped yet would come back as the
    // original.
    ObjectHandle Remap(ObjectHandle original) const override {
        auto it = map_.find(Key(original));
        return it == map_.end() ? original : it->second;
    }

private:
    std::unordered_map<uint64_t, ObjectHandle> map_;
};

struct Pair {
    Component* from;
    Component* to;
};

GameObject* CopyTree(GameObject* src, Transform* parent, Remapper& map, std::vector<Pair>& pairs) {
    GameObject* dst = World::Get().NewObject(src->name(), nullptr);
    if (parent) dst->transform()->SetParent(parent, false);
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    dst->SetActive(src->activeSelf());
    map.Map(src, dst);
    map.Map(st, dt);
    for (const auto& c : src->components()) {
        // NewObject already gave the copy a transform, and its values were set above.
        if (c.get() == st) continue;
        Component* copy = dst->AddComponent(c->type());
        if (!copy) continue;
        map.Map(c.get(), copy);
        pairs.push_back({c.get(), copy});
    }
    for (Transform* child : st->children()) CopyTree(child->gameObject(), dt, map, pairs);
    return dst;
}

}  // namespace

GameObject* CloneDetached(GameObject* original) {
    if (!original) return nullptr;
    Remapper map;
    std::vector<Pair> pairs;
    GameObject* root = CopyTree(original, nullptr, map, pairs);
    for (const Pair& p : pairs) {
        // Each type in the chain copies its own part, through pointers cast to that type.
        for (const TypeInfo* t : p.from->type().Chain()) t->CopyObject(t->Cast(p.to), t->Cast(p.from), map);
        auto* fb = dynamic_cast<Behaviour*>(p.from);
        auto* tb = dynamic_cast<Behaviour*>(p.to);
        if (fb && tb) tb->SetEnabled(fb->enabled());
    }
    return root;
}

namespace {
GameObject* Copy(GameObject* original) {
    if (!original) {
        Log::Error("Instantiate: the original object is missing");
        return nullptr;
    }
    GameObject* copy = CloneDetached(original);
    copy->SetName(original->name() + "(Clone)");
    return copy;
}
Scene* TargetScene() {
    World& w = World::Get();
    return w.activeScene() ? w.activeScene() : w.CreateScene("Untitled");
}
}  // namespace

GameObject* Instantiate(GameObject* original) {
    GameObject* copy = Copy(original);
    if (copy) World::Get().Place(copy, TargetScene(), nullptr);
    return copy;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    GameObject* copy = Copy(original);
    if (copy) World::Get().Place(copy, TargetScene(), parent);
    return copy;
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = Copy(original);
    if (!copy) return nullptr;
    Transform* t = copy->transform();
    // Set before it wakes, so Awake and OnEnable see where it is.
    if (parent) {
        // For an unrotated, unscaled parent at (10, 0, 0), world position (12, 0, 0) becomes local
        // (2, 0, 0). With the parent turned 90 degrees about Y, a wanted 120 becomes a local 30.
        t->SetLocalPosition(parent->InverseTransformPoint(position));
        t->SetLocalRotation(glm::inverse(parent->rotation()) * rotation);
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
    World::Get().Place(copy, TargetScene(), parent);
    return copy;
}

}  // namespace engine
