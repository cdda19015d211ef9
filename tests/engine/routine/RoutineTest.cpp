// Routine waits in game, real and frame time, and stopping on deactivation.

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Routines on a small behaviour leave text marks, many stamped with the frame number, and the
// tests step a world with 0.1 s frames and compare the marks. A routine runs to its first wait
// inside StartRoutine and is resumed by later steps, so the order of starting, changing state and
// stepping decides what is recorded. Marks share one list per runner, which also shows how several
// routines interleave.
class Runner : public Behaviour {
    SL_COMPONENT(Runner, Behaviour)
public:
    std::vector<std::string> marks;

    Routine GameWait(float s) {
        marks.push_back("start");
        co_await WaitForSeconds(s);
        marks.push_back("done@" + std::to_string(Time::frameCount()));
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            marks.push_back("f" + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Inner() {
        marks.push_back("inner");
        co_await WaitForSeconds(0.5f);
        marks.push_back("inner-done");
    }
    Routine Outer() {
        co_await Inner();
        marks.push_back("outer-done");
    }
    // Unlike Outer, which awaits a routine it creates itself, this one waits on a routine that was
    // already started separately.
    Routine Waiter(RoutineHandle other) {
        co_await other;
        marks.push_back("other-finished@" + std::to_string(Time::frameCount()));
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        marks.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    bool flag = false;
    Routine Until() {
        // The condition reads the member through the captured this, so a test can change flag
        // between steps and the waiting routine sees it.
        co_await WaitUntil([this] { return flag; });
        marks.push_back("until@" + std::to_string(Time::frameCount()));
    }
    Routine SelfDeactivate() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        marks.push_back("after-deactivate");  // the routine finishes its step, then is dropped
        co_await NextFrame();
        marks.push_back("never");
    }
};

}  // namespace

SL_REFLECT(Runner) {}

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in order of declaration, so the world exists before
    // GameObject::Create runs for the runner below.
    test::TestWorld tw{0.1f};
    Runner* r = GameObject::Create("R")->AddComponent<Runner>();
};

TEST_F(RoutineTest, GameSecondsFollowTimeScale) {
    struct Case {
        float timeScale;
        int framesToRun;
        bool done;
    };
    // A wait of 1 s at 0.1 s per frame needs 10 frames at scale 1, and 9 frames reach only 0.9 s.
    // Scale 2 counts 0.2 s per frame and needs 5, while at scale 0 game time stands still.
    for (Case c : {Case{1.f, 10, true}, Case{1.f, 9, false}, Case{0.f, 100, false}, Case{2.f, 5, true}}) {
        test::TestWorld w{0.1f};
        Runner* x = GameObject::Create("X")->AddComponent<Runner>();
        Time::SetTimeScale(c.timeScale);
        x->StartRoutine(x->GameWait(1.f));
        w.Step(c.framesToRun);
        // The "start" mark is there as soon as the routine starts, so a second mark means the wait
        // has ended.
        EXPECT_EQ(x->marks.size() == 2, c.done) << "scale " << c.timeScale << " frames " << c.framesToRun;
    }
}

TEST_F(RoutineTest, RealSecondsGoOnAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    r->StartRoutine(r->RealWait(0.5f));
    tw.Step(4);
    EXPECT_TRUE(r->marks.empty());
    tw.Step(1);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"real@5"}));
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesOncePerFrame) {
    // "f0" is recorded before any step. Steps 1 and 2 add "f1" and "f2", and step 3 only ends the
    // loop, which adds no mark.
    r->StartRoutine(r->Frames(3));
    EXPECT_EQ(r->marks, (std::vector<std::string>{"f0"}));
    tw.Step(3);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"f0", "f1", "f2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndAwaitingAHandleWaitsForIt) {
    r->StartRoutine(r->Outer());
    RoutineHandle h = r->StartRoutine(r->GameWait(0.3f));
    r->StartRoutine(r->Waiter(h));
    // The 0.3 s wait ends in frame 3, and the waiter on its handle goes on in that same frame. The
    // inner 0.5 s wait ends in frame 5, within the second group of three steps.
    tw.Step(3);
    tw.Step(3);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"inner", "start", "done@3", "other-finished@3",
                                                  "inner-done", "outer-done"}));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, EndOfFrameAndConditions) {
    r->StartRoutine(r->EndOfFrame());
    r->StartRoutine(r->Until());
    tw.Step(2);
    // The flag is raised between frames 2 and 3, so the condition is first seen as true in frame
    // 3.
    r->flag = true;
    tw.Step(1);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"eof@1", "until@3"}));
}

TEST_F(RoutineTest, StoppedByDeactivationAndDestructionButNotByDisabling) {
    r->StartRoutine(r->GameWait(1.f));
    r->SetEnabled(false);
    tw.Step(10);
    EXPECT_EQ(r->marks.size(), 2u) << "disabling the component alone does not stop routines";

    r->marks.clear();
    r->SetEnabled(true);
    r->StartRoutine(r->GameWait(1.f));
    // Deactivation drops the routine at once, and activating again does not bring it back: 20
    // steps make 2 s, twice the wait, yet no "done" mark appears.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    tw.Step(20);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"start"}));
    // The count shows that the routine was removed, not merely left suspended.
    EXPECT_EQ(tw.world().routines().size(), 0u);

    r->marks.clear();
    r->StartRoutine(r->SelfDeactivate());
    tw.Step(3);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"after-deactivate"}));

    // SelfDeactivate left the object inactive, so it is activated again before the next routine
    // starts.
    r->gameObject()->SetActive(true);
    // The 5 s wait could not end within one step, so only the destruction can empty the list.
    r->StartRoutine(r->GameWait(5.f));
    Destroy(r->gameObject());
    tw.Step();
    EXPECT_EQ(tw.world().routines().size(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllAndDelayedCalls) {
    RoutineHandle a = r->StartRoutine(r->GameWait(0.5f));
    r->StartRoutine(r->RealWait(0.5f));
    r->StopRoutine(a);
    tw.Step(6);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"start", "real@5"}));
    r->marks.clear();
    r->StartRoutine(r->GameWait(0.5f));
    r->StartRoutine(r->RealWait(0.5f));
    r->StopAllRoutines();
    int fired = 0, repeated = 0;
    r->Invoke(
        "once", [&] { ++fired; }, 0.3f);
    // Ten steps make 1 s, so the calls fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s: five in all. The
    // single call at 0.3 s fires once.
    r->InvokeRepeating(
        "tick", [&] { ++repeated; }, 0.2f, 0.2f);
    tw.Step(10);
    EXPECT_EQ(r->marks, (std::vector<std::string>{"start"}));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(repeated, 5);
    r->CancelInvoke("tick");
    tw.Step(10);
    EXPECT_EQ(repeated, 5);
}
