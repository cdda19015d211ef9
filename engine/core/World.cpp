#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
// Set by the constructor and cleared by the destructor only if it still points to that world.
World* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

WorldSystem::~WorldSystem() {
    if (current) current->RemoveSystem(this);
}

TimeState& Time::state() {
    static TimeState s;
    return s;
}

// A new world restarts the one shared clock, which also puts time scale and fixed step back to
// their defaults. The persistent scene is built by hand because CreateScene would make it, as the
// first loaded scene, the active one.
World::World() {
    if (current) Log::Warning("A second World was created; the first one is no longer current");
    current = this;
    Time::state() = TimeState{};
    auto p = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    p->loaded_ = true;
    persistent_ = p.get();
    scenes_.push_back(std::move(p));
}

World::~World() {
    // Tear down every scene with callbacks, as a quitting application does.
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        std::vector<Transform*> roots = s->roots_;
        for (Transform* r : roots) DestroyNow(r->gameObject());
    }
    // The second pass takes the scenes that are not loaded, such as the templates, and any roots
    // that callbacks of the first pass added.
    for (auto& s : scenes_) {
        std::vector<Transform*> roots = s->roots_;
        for (Transform* r : roots) DestroyNow(r->gameObject());
    }
    routines_.Clear();
    scenes_.clear();
    // Cleared last, since the callbacks above may still call World::Get.
    if (current == this) current = nullptr;
}

World& World::Get() {
    if (!current) {
        Log::Error("No World exists; creating one");
        static World fallback;
    }
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::AddSystem(WorldSystem* s) {
    if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}

void World::RemoveSystem(WorldSystem* s) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end());
}

// ---- calling behaviours ------------------------------------------------------------

void World::SafeCall(Behaviour* b, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on '{}' failed: {}", what, b ? b->type().shortName() : "?", b ? b->name() : "?",
                   e.what());
    }
}

#define SL_GUARDED(b, label, call)                                                                 \
    do {                                                                                           \
        try {                                                                                      \
            call;                                                                                  \
        } catch (const std::exception& ex_) {                                                      \
            Log::Error("{} of {} on '{}' failed: {}", label, (b)->type().shortName(), (b)->name(), \
                       ex_.what());                                                                \
        }                                                                                          \
    } while (0)

// Walks by index because a callback may enable a behaviour and so reallocate live_. With three
// entries, one enabled during the pass lands at index 3 and is not visited, while one disabled
// before its turn reads as null and is skipped.
template <class Fn>
void World::CallAll(const char* what, Fn&& fn, bool startedOnly) {
    const size_t n = live_.size();  // behaviours enabled during this pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = live_[i];
        if (!b || (startedOnly && !b->started_)) continue;
        SL_GUARDED(b, what, fn(b));
    }
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    // Swapped with a kept buffer: behaviours enabled by a Start wait for the next frame,
    // and no frame allocates.
    startBatch_.clear();
    startBatch_.swap(pendingStart_);
    for (ObjectHandle h : startBatch_) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Get(h));
        // A behaviour disabled and enabled again before its Start has two handles queued; started_
        // makes the second one a no-op.
        if (!b || !b->live_ || b->started_) continue;
        // Set before the call, so a Start that throws is not repeated and the behaviour still gets
        // its updates.
        b->started_ = true;
        b->pendingStart_ = false;
        SL_GUARDED(b, "Start", b->Start());
    }
}

// Packs the list in place and keeps its order: [A, null, B] becomes [A, B], and B's listIndex_
// goes from 2 to 1. DisableBehaviour finds the slot through that index. This must not run during a
// CallAll pass, which would then skip or overrun entries.
void World::CompactLiveList() {
    if (!liveHoles_) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        Behaviour* b = live_[r];
        if (!b) continue;
        b->listIndex_ = static_cast<int32_t>(w);
        live_[w++] = b;
    }
    live_.resize(w);
    liveHoles_ = false;
}

// ---- the frame ---------------------------------------------------------------------

void World::Step(float realDelta) {
    TimeState& t = Time::state();
    if (realDelta < 0) realDelta = 0;
    const float dt = std::min(realDelta, t.maximumDeltaTime);
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += realDelta;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    // 1. fixed steps
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        CallAll(
            "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); }, true);
        for (WorldSystem* s : systems_) s->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.fixedDeltaTime);

    // 2. input
    for (WorldSystem* s : systems_) s->PollInput();
    // 3. Start, Update
    RunStarts();
    CallAll(
        "Update", [](Behaviour* b) { b->Update(); }, true);
    // 4. routines, delayed calls
    routines_.ResumeFrame();
    // 5. LateUpdate
    CallAll(
        "LateUpdate", [](Behaviour* b) { b->LateUpdate(); }, true);
    // 6. tweens, render
    for (WorldSystem* s : systems_) s->AfterLateUpdate();
    for (WorldSystem* s : systems_) s->Render();
    // 7. end of frame
    routines_.ResumeEndOfFrame();
    // 8. destructions, scene changes
    FlushDestroyed();
    for (WorldSystem* s : systems_) s->FrameEnd();
    FlushDestroyed();
    CompactLiveList();
}

// ---- activation ------------------------------------------------------------------

bool World::ParentActive(const GameObject* go) const {
    const Transform* p = go->transform_->parent_;
    if (p) return p->gameObject()->activeInHierarchy_;
    return go->scene_ && go->scene_->loaded_;
}

void World::EnableBehaviour(Behaviour* b) {
    if (b->live_) return;
    b->live_ = true;
    b->listIndex_ = static_cast<int32_t>(live_.size());
    live_.push_back(b);
    ++liveCount_;
    // Start runs once in a behaviour's life: enabling it again later calls OnEnable but queues no
    // second Start.
    if (!b->started_ && !b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStart_.push_back(b->handle());
    }
    SL_GUARDED(b, "OnEnable", b->OnEnable());
}

void World::DisableBehaviour(Behaviour* b) {
    if (!b->live_) return;
    b->live_ = false;
    if (b->listIndex_ >= 0 && static_cast<size_t>(b->listIndex_) < live_.size() &&
        live_[b->listIndex_] == b) {
        live_[b->listIndex_] = nullptr;
        liveHoles_ = true;
    }
    b->listIndex_ = -1;
    b->pendingStart_ = false;
    --liveCount_;
    SL_GUARDED(b, "OnDisable", b->OnDisable());
}

void World::UpdateActivation(GameObject* go, bool parentActive) {
    const bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    const ObjectHandle self = go->handle();
    // Callbacks may add, remove or destroy components and children: walk snapshots and
    // stop as soon as the object's state moves under us.
    std::vector<ObjectHandle> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.push_back(c->handle());
    for (ObjectHandle h : comps) {
        if (ObjectTable::Get(self) != go || go->activeInHierarchy_ != now) return;
        auto* b = dynamic_cast<Behaviour*>(ObjectTable::Get(h));
        if (!b) continue;
        if (now) {
            if (!b->awoken_) {
                b->awoken_ = true;
                SL_GUARDED(b, "Awake", b->Awake());
                if (ObjectTable::Get(self) != go || !go->activeInHierarchy_) return;
            }
            if (b->enabled_ && ObjectTable::Get(h)) EnableBehaviour(b);
        } else {
            DisableBehaviour(b);
            routines_.StopAll(b);
        }
    }
    std::vector<ObjectHandle> kids;
    kids.reserve(go->transform_->children_.size());
    for (Transform* c : go->transform_->children_) kids.push_back(c->gameObject()->handle());
    for (ObjectHandle h : kids) {
        if (ObjectTable::Get(self) != go) return;
        auto* child = static_cast<GameObject*>(ObjectTable::Get(h));
        if (child && child->transform_->parent_ == go->transform_)
            UpdateActivation(child, go->activeInHierarchy_);
    }
}

void World::ComponentAdded(Component* c) {
    GameObject* go = c->gameObject();
    auto* b = dynamic_cast<Behaviour*>(c);
    // On an inactive object nothing is called yet; UpdateActivation gives the component its Awake
    // when the object first becomes active.
    if (!b || !go->activeInHierarchy_) return;
    b->awoken_ = true;
    const ObjectHandle h = b->handle();
    SL_GUARDED(b, "Awake", b->Awake());
    if (ObjectTable::Get(h) && b->enabled_ && go->activeInHierarchy_) EnableBehaviour(b);
}

// ---- scenes and roots --------------------------------------------------------------

Scene* World::CreateScene(const std::string& name, int buildIndex, bool loaded) {
    auto s = std::make_unique<Scene>(name, buildIndex);
    s->loaded_ = loaded;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    // The first loaded scene becomes the active one. Scenes created unloaded, like the templates,
    // never take that place here.
    if (loaded && !activeScene_) activeScene_ = raw;
    return raw;
}

void World::MarkLoaded(Scene* s) {
    if (s->loaded_) return;
    // Set before the roots wake, so objects that their callbacks create in this scene become
    // active too.
    s->loaded_ = true;
    std::vector<Transform*> roots = s->roots_;
    for (Transform* r : roots) UpdateActivation(r->gameObject(), true);
}

// Destroys at once instead of queueing, and frees the Scene itself, so no pointer to it may be
// used afterwards. The persistent scene is refused.
void World::UnloadScene(Scene* s) {
    if (s == persistent_) return;
    std::vector<Transform*> roots = s->roots_;
    for (Transform* r : roots)
        if (ObjectTable::Get(r->handle())) DestroyNow(r->gameObject());
    if (activeScene_ == s) activeScene_ = nullptr;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == s; }),
                  scenes_.end());
}

// An object without a scene yields a shared empty list, so callers must not insert into the result
// unless they found the object in it.
std::vector<Transform*>& World::RootsOf(GameObject* go) {
    static std::vector<Transform*> none;
    if (!go->scene_) return none;
    return go->scene_->roots_;
}

void World::DetachRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& roots = go->scene_->roots_;
    // Searches from the end, where AttachRoot puts new roots, so recently added objects are found
    // early.
    for (size_t i = roots.size(); i-- > 0;)
        if (roots[i] == go->transform_) {
            roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Without a scene it falls back to the active one, or creates one. It neither removes the object
// from an earlier root list nor activates it; callers do both.
void World::AttachRoot(GameObject* go, Scene* scene) {
    if (!scene) scene = activeScene_ ? activeScene_ : CreateScene("Untitled");
    SetSceneRecursive(go, scene);
    scene->roots_.push_back(go->transform_);
}

void World::SetSceneRecursive(GameObject* go, Scene* s) {
    go->scene_ = s;
    for (Transform* c : go->transform_->children_) SetSceneRecursive(c->gameObject(), s);
}

void World::OnParentChanged(GameObject* go) {
    // Only a new parent needs this: for an object that became a root, AttachRoot has already set
    // the scene.
    if (Transform* p = go->transform_->parent_) SetSceneRecursive(go, p->gameObject()->scene_);
    UpdateActivation(go, ParentActive(go));
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // A whole hierarchy shares one scene, so the topmost object is moved and takes its descendants
    // along.
    go = go->transform_->root()->gameObject();
    if (go->scene_ == persistent_) return;
    DetachRoot(go);
    AttachRoot(go, persistent_);
    UpdateActivation(go, true);
}

Scene* World::templateScene() {
    // Templates and fresh clones wait in a scene that is never loaded.
    if (!templates_) templates_ = CreateScene("Templates", -2, false);
    return templates_;
}

GameObject* World::NewObject(const std::string& name, Scene* scene) {
    auto* go = new GameObject(name);
    auto* t = new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.emplace_back(t);
    // Without a scene the object waits, inactive, among the templates until Place moves it.
    AttachRoot(go, scene ? scene : templateScene());
    UpdateActivation(go, ParentActive(go));
    return go;
}

// Expects a root object. Given a parent, it ignores the scene argument and appends the object as
// last child. Local values stay as they are, so the pose is read relative to the new parent,
// unlike SetParent's default.
void World::Place(GameObject* root, Scene* scene, Transform* parent) {
    DetachRoot(root);
    root->scene_ = nullptr;
    if (parent) {
        root->transform_->parent_ = parent;
        parent->children_.push_back(root->transform_);
        SetSceneRecursive(root, parent->gameObject()->scene_);
        root->transform_->MarkDirty();
    } else {
        AttachRoot(root, scene);
    }
    UpdateActivation(root, ParentActive(root));
}

// ---- destruction -------------------------------------------------------------------

void World::Destroy(Object* o, float delay) {
    if (!o) return;
    if (delay > 0) {
        // The due time is on the scaled clock. Keeping a handle rather than a pointer allows the
        // object to disappear earlier by other means.
        routines_.DestroyLater(o->handle(), Time::timeAsDouble() + delay);
        return;
    }
    // Repeated requests queue the object only once.
    if (o->destroyRequested_) return;
    if (dynamic_cast<Transform*>(o)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    o->destroyRequested_ = true;
    destroyQueue_.push_back(o->handle());
}

void World::DestroyImmediate(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
}

void World::FlushDestroyed() {
    if (flushing_) return;  // a callback of a destruction asked for a flush: the loop below goes on
    flushing_ = true;
    // OnDestroy may queue more objects, so the loop goes on until the queue stays empty. Swapping
    // into destroyBatch_ keeps those additions out of the list being walked.
    while (!destroyQueue_.empty()) {
        destroyBatch_.clear();
        destroyBatch_.swap(destroyQueue_);
        for (ObjectHandle h : destroyBatch_) {
            Object* o = ObjectTable::Get(h);
            if (!o) continue;  // gone with its parent already
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else
                DestroyComponentNow(static_cast<Component*>(o));
        }
    }
    flushing_ = false;
}

void World::CallDestroyCallbacks(GameObject* go) {
    const ObjectHandle self = go->handle();
    // The size is read each round because OnDestroy may add components.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b) continue;
        routines_.StopAll(b);
        routines_.CancelInvoke(b, "");
        // A behaviour that never woke gets no OnDestroy.
        if (b->awoken_) {
            b->awoken_ = false;  // OnDestroy once
            SL_GUARDED(b, "OnDestroy", b->OnDestroy());
            if (!ObjectTable::Get(self)) return;
        }
    }
    // Behaviours hear of the destruction from the parent down, but systems are told from the
    // leaves up, since the children's calls finish before the loop below.
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* c : kids) CallDestroyCallbacks(c->gameObject());
    for (WorldSystem* s : systems_) s->OnObjectDestroyed(go);
}

// The object stays linked to its parent until all callbacks have run, so they can still read its
// world position. After each round the handle is checked, as a callback may have destroyed the
// object itself.
void World::DestroyNow(GameObject* go) {
    const ObjectHandle self = go->handle();
    go->destroyRequested_ = true;
    if (go->activeInHierarchy_) UpdateActivation(go, false);
    if (!ObjectTable::Get(self)) return;
    CallDestroyCallbacks(go);
    if (!ObjectTable::Get(self)) return;
    if (Transform* p = go->transform_->parent_) {
        p->RemoveChild(go->transform_);
        go->transform_->parent_ = nullptr;
    } else {
        DetachRoot(go);
    }
    DeleteTree(go);
}

void World::DeleteTree(GameObject* go) {
    std::vector<Transform*> kids;
    // Taking the list away first lets each child be deleted without touching its parent's
    // children_.
    kids.swap(go->transform_->children_);
    for (Transform* c : kids) {
        c->parent_ = nullptr;
        DeleteTree(c->gameObject());
    }
    for (auto& c : go->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->live_) {
            // Only reachable when a callback re-enabled something mid-destruction.
            live_[b->listIndex_] = nullptr;
            // As in DisableBehaviour, the null slot keeps a running pass from calling a deleted
            // object; no OnDisable is called here.
            liveHoles_ = true;
            --liveCount_;
            b->live_ = false;
        }
        c->OnDetached();
    }
    delete go;
}

void World::DestroyComponentNow(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;
    GameObject* go = c->gameObject();
    const ObjectHandle h = c->handle();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        DisableBehaviour(b);
        routines_.StopAll(b);
        routines_.CancelInvoke(b, "");
        if (b->awoken_) {
            b->awoken_ = false;
            SL_GUARDED(b, "OnDestroy", b->OnDestroy());
        }
    }
    // A callback may already have removed the component, and then there is nothing left to detach.
    if (!ObjectTable::Get(h)) return;
    c->OnDetached();
    go->RemoveComponentNow(c);
}

// ---- application events ------------------------------------------------------------

void World::BroadcastFocus(bool focused) {
    CallAll(
        "OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); }, false);
}

void World::BroadcastPause(bool paused) {
    CallAll(
        "OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); }, false);
}

void World::BroadcastQuit() {
    CallAll(
        "OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); }, false);
}

}  // namespace engine
