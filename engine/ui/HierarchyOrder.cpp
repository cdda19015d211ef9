/*
 * Orders two objects by lifting the deeper one to the other's depth, then raising both until they
 * share a parent, where their places among the siblings decide. Objects in separate trees are
 * compared by their roots instead.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

int IndexIn(const std::vector<Transform*>& list, const Transform* t) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == t) return static_cast<int>(i);
    return -1;
}

int SceneIndex(const Scene* s) {
    const auto& scenes = World::Get().scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == s) return static_cast<int>(i);
    return -1;
}

// Two different roots: by scene, then by place among the scene's roots.
bool RootBefore(const Transform* a, const Transform* b) {
    const Scene* sa = a->gameObject()->scene();
    const Scene* sb = b->gameObject()->scene();
    if (sa != sb) return SceneIndex(sa) < SceneIndex(sb);
    // Neither root has a scene here, so there is no root list to search and the serials decide.
    if (!sa) return a->gameObject()->serial() < b->gameObject()->serial();
    return IndexIn(sa->roots(), a) < IndexIn(sa->roots(), b);
}

}  // namespace

bool IsBeforeInHierarchy(const Transform* a, const Transform* b) {
    if (a == b) return false;
    int da = Depth(a), db = Depth(b);
    // An ancestor comes before its descendants.
    const Transform* ua = a;
    const Transform* ub = b;
    for (; da > db; --da) ua = ua->parent();
    for (; db > da; --db) ub = ub->parent();
    // With depths 3 and 1, a is lifted twice; landing on b means b is its ancestor and comes
    // first.
    if (ua == b) return false;
    if (ub == a) return true;
    // Depths are equal now, so separate trees reach their null parents together and the loop ends.
    while (ua->parent() != ub->parent()) {
        ua = ua->parent();
        ub = ub->parent();
    }
    if (!ua->parent()) return RootBefore(ua, ub);
    const auto& siblings = ua->parent()->children();
    return IndexIn(siblings, ua) < IndexIn(siblings, ub);
}

}  // namespace engine
