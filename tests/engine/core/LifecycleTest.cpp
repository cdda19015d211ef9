// Callback order of small scenes across create, enable, start, update, after-update,
// disable and destroy.

#include "support/TestWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One list shared by all recorders, so that the order of callbacks across objects can be checked
// and not just the order within one. The fixture empties it before each test.
std::vector<std::string> calls;

// Records every callback as "<object>.<callback>"; optional hooks run inside them.
class Recorder : public Behaviour {
    SL_COMPONENT(Recorder, Behaviour)
public:
    // An empty hook is skipped. Each hook runs after its own callback is recorded, so whatever it
    // sets off shows up later in the list.
    std::function<void(Recorder&)> onUpdate, onAwake, onStart;
    void Awake() override {
        calls.push_back(name() + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
    void Start() override {
        calls.push_back(name() + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        // Recorded before the hook runs, so an Update whose hook throws still leaves its entry.
        calls.push_back(name() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { calls.push_back(name() + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(name() + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Hands over the calls so far and leaves the list empty, so each check sees just what happened
    // since the last Take().
    Calls Take() {
        Calls out;
        out.swap(calls);
        return out;
    }
    test::TestWorld tw;
};

}  // namespace

SL_REFLECT(Recorder) {}

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableAtOnceThenStartUpdateLateUpdate) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>();
    // No step has run yet: both callbacks come from within AddComponent.
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Update", "A.LateUpdate"}));
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesAtFirstActivation) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    a->AddComponent<Recorder>();
    tw.Step();
    // Neither adding the component nor a whole frame calls anything while the object is inactive.
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndKeepsChildActiveSelf) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform());
    p->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    tw.Step();
    // Drops the start-up calls, which are not under test here.
    Take();
    p->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"P.OnDisable", "C.OnDisable"}));
    // Only the parent's own flag changed. The child keeps its own, which is why it comes back with
    // the parent below.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    tw.Step();
    EXPECT_TRUE(Take().empty());
    p->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>();
    // Disabled before the object first becomes active, so Awake is due but OnEnable and Start are
    // not.
    r->SetEnabled(false);
    a->SetActive(true);
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.Awake"}));
    r->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(Take(), (Calls{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndWithChildren) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C");
    c->transform()->SetParent(p->transform());
    p->AddComponent<Recorder>();
    c->AddComponent<Recorder>();
    // The raw pointer c must not be used once the object is gone; the Ref can still be asked.
    Ref<GameObject> child(c);
    tw.Step();
    Take();
    auto* pr = p->GetComponent<Recorder>();
    // Destroy only marks the object while the frame is running, so this Update returns normally.
    pr->onUpdate = [](Recorder& self) { Destroy(self.gameObject()); };
    tw.Step();
    // Each phase finishes for parent and child before the next begins, with the parent first in
    // each.
    EXPECT_EQ(Take(), (Calls{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                             "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}))
        << "still updated in the frame it was destroyed";
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, ObjectsSpawnedDuringUpdateStartNextFrame) {
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    tw.Step();
    Take();
    r->onUpdate = [](Recorder& self) {
        // Clears the hook so that B is spawned once; otherwise the second step would spawn
        // another.
        self.onUpdate = nullptr;
        GameObject::Create("B")->AddComponent<Recorder>();
    };
    tw.Step();
    // B wakes inside A's Update, but gets no Start, Update or LateUpdate in this frame.
    EXPECT_EQ(Take(), (Calls{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    tw.Step();
    // Pending Starts run before the frame's first Update, so B.Start comes ahead of A.Update.
    EXPECT_EQ(Take(), (Calls{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingInAwakeStopsTheRest) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>();
    // Switches the object off between its Awake and its OnEnable, while the activation is still
    // under way.
    r->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake"})) << "deactivated in Awake: never enabled";
}

TEST_F(LifecycleTest, AnErrorInACallbackIsLoggedAndPlayGoesOn) {
    LogCapture log;
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    Ref<GameObject> dead;
    {
        GameObject* gone = GameObject::Create("Gone");
        dead = Ref<GameObject>(gone);
        // Takes effect at once, so `dead` has no target before the first step runs.
        DestroyImmediate(gone);
    }
    // Using -> on a Ref without a target throws, which makes Update fail in each frame.
    r->onUpdate = [&dead](Recorder&) { dead->SetActive(true); };
    tw.Step(2);
    // Two steps give two errors: a failing behaviour is neither disabled nor skipped afterwards,
    // and its LateUpdate still runs.
    EXPECT_EQ(log.Count("Update of Recorder on 'A' failed"), 2);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                             "A.LateUpdate"}));
}

TEST(RefTest, ReadsNoneOnceTheTargetIsGoneEvenWhenItsSlotIsReused) {
    test::TestWorld tw;
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> ra(a);
    Ref<Transform> rt(a->transform());
    EXPECT_TRUE(ra);
    Destroy(a);
    EXPECT_TRUE(ra) << "alive until the end of the frame";
    tw.Step();
    EXPECT_FALSE(ra);
    // The Transform goes with its object, so a Ref to it reads none as well.
    EXPECT_FALSE(rt);
    EXPECT_EQ(ra.get(), nullptr);
    // The old Ref must not come to mean B, even if B takes the place in storage that A had.
    GameObject* b = GameObject::Create("B");  // may take the freed slot
    EXPECT_FALSE(ra);
    EXPECT_TRUE(Ref<GameObject>(b));
    // get() answers null for a lost target, while -> throws instead of following a null pointer.
    EXPECT_THROW(ra->name(), DeadReferenceError);
}
