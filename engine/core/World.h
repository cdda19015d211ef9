#pragma once
// World: the frame loop and the owner of every scene object.
//
// One frame:
//   1. fixed steps (FixedUpdate, then each system's FixedStep: physics and its triggers)
//   2. input
//   3. Start for behaviours not yet started, then Update
//   4. routines waiting a frame, seconds or a condition; delayed calls
//   5. LateUpdate
//   6. systems after LateUpdate (tweens), then render
//   7. routines waiting for the end of the frame
//   8. pending destructions, then systems at frame end (scene changes)

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A subsystem hooked into the frame (physics, input, tweens, render, scene loading).
class WorldSystem {
public:
    // A system that goes away before its world leaves it, so the world never calls it.
    virtual ~WorldSystem();
    virtual void FixedStep(float /*dt*/) {}
    virtual void PollInput() {}
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    virtual void FrameEnd() {}
    // Before a game object is deleted (its components are still there).
    virtual void OnObjectDestroyed(GameObject*) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this run. There is one at a time.
    static World& Get();
    static bool Exists();

    // Runs one frame whose real duration was `realDelta` seconds.
    void Step(float realDelta);

    // Systems run in the order they were added, within each frame point.
    void AddSystem(WorldSystem* s);
    void RemoveSystem(WorldSystem* s);

    // Scenes ---------------------------------------------------------------------
    Scene* CreateScene(const std::string& name, int buildIndex = -1, bool loaded = true);
    // Activates a scene built while not loaded: its objects wake up now.
    void MarkLoaded(Scene* s);
    // Destroys every object of the scene at once, with callbacks, and drops it.
    void UnloadScene(Scene* s);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* persistentScene() const { return persistent_; }
    // Holds objects outside any loaded scene: templates and clones not yet placed.
    Scene* templateScene();
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Moves a root object (or the root of the object) to the scene that survives loads.
    void DontDestroyOnLoad(GameObject* go);

    // Objects --------------------------------------------------------------------
    GameObject* NewObject(const std::string& name, Scene* scene);
    // Places a detached hierarchy (a fresh clone) in the world and wakes it up.
    void Place(GameObject* root, Scene* scene, Transform* parent);
    void Destroy(Object* o, float delay);
    void DestroyImmediate(Object* o);
    // Carries out pending destructions now (the frame loop does this at frame end).
    void FlushDestroyed();
    size_t pendingDestroyCount() const { return destroyQueue_.size(); }

    // Every object of the loaded scenes, active or not, in hierarchy order.
    template <class Fn>
    void ForEachObject(Fn&& fn, bool includeInactive) const;

    // Application events, delivered to every active behaviour.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    RoutineScheduler& routines() { return routines_; }

    // Runs a callback, logging instead of propagating any error it throws.
    void SafeCall(Behaviour* b, const char* what, const std::function<void()>& fn);

    size_t liveBehaviourCount() const { return liveCount_; }

    // Engine internals used by GameObject, Behaviour and Transform.
    void DetachRoot(GameObject* go);
    void AttachRoot(GameObject* go, Scene* scene);
    std::vector<Transform*>& RootsOf(GameObject* go);
    void OnParentChanged(GameObject* go);
    void UpdateActivation(GameObject* go, bool parentActive);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void ComponentAdded(Component* c);

private:
    template <class Fn>
    void CallAll(const char* what, Fn&& fn, bool startedOnly);
    void RunStarts();
    void CompactLiveList();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CallDestroyCallbacks(GameObject* go);
    void DeleteTree(GameObject* go);
    void SetSceneRecursive(GameObject* go, Scene* s);
    bool ParentActive(const GameObject* go) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<WorldSystem*> systems_;

    std::vector<Behaviour*> live_;  // enabled behaviours of active objects; null = removed
    size_t liveCount_ = 0;
    bool liveHoles_ = false;
    std::vector<ObjectHandle> pendingStart_, startBatch_;
    std::vector<ObjectHandle> destroyQueue_, destroyBatch_;
    bool flushing_ = false;
    Scene* templates_ = nullptr;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0;
};

template <class Fn>
void ForEachInTree(GameObject* go, bool includeInactive, Fn& fn) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    fn(go);
    for (Transform* c : go->transform()->children()) ForEachInTree(c->gameObject(), includeInactive, fn);
}

template <class Fn>
void World::ForEachObject(Fn&& fn, bool includeInactive) const {
    for (const auto& s : scenes_) {
        if (!s->isLoaded()) continue;
        for (Transform* r : s->roots()) ForEachInTree(r->gameObject(), includeInactive, fn);
    }
}

// Components of type T on active objects of the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Get().ForEachObject(
        [&](GameObject* go) {
            for (const auto& c : go->components())
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        },
        includeInactive);
    return out;
}

template <class T>
T* FindObjectOfType() {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

inline void DontDestroyOnLoad(GameObject* go) {
    World::Get().DontDestroyOnLoad(go);
}

}  // namespace engine
