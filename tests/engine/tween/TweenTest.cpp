// Value tweens through their handles: easing, loops, delays, time scale, callbacks,
// killing, and what happens when the target goes away.

#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenFactories.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public test::TweenFixture {};

float X(GameObject* go) {
    return go->transform()->position().x;
}

}  // namespace

// OutQuad is 1 - (1 - t)^2. Halfway that is 1 - 0.25 = 0.75, so x is 7.5 of 10.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject* go = Make("A");
    DoMoveX(go->transform(), 10.f, 2.f);
    Run(1.f);
    EXPECT_NEAR(X(go), 7.5f, 1e-4f);
    Run(1.f);
    EXPECT_FLOAT_EQ(X(go), 10.f);
}

TEST_F(TweenTest, CompletedTweenStopsAtItsEndAndIsKilled) {
    GameObject* go = Make("A", {1, 2, 3});
    TweenHandle h = DoMove(go->transform(), {4, 5, 6}, 1.f).SetEase(Ease::Linear);
    EXPECT_EQ(tweens.activeCount(), 1u);
    Run(0.5f);
    EXPECT_NEAR(glm::length(go->transform()->position() - Vector3(2.5f, 3.5f, 4.5f)), 0.f, 1e-4f);
    // Runs half a second past the end, which shows that the tween neither overshoots nor stays in
    // the system. The end value must be hit exactly, hence the EXPECT_EQ below.
    Run(1.f);
    EXPECT_EQ(go->transform()->position(), Vector3(4, 5, 6));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementAtTheirBoundaries) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<float, float>> samples;  // (time, x)
    };
    // A sample on a boundary tells the loop types apart. At 1 s Restart is already back at 0,
    // while Yoyo and Incremental are at 1. After the last loop the value holds: Restart stays at
    // 1, Yoyo ends at 0 after two loops and at 1 after three, and Incremental adds 1 for each loop
    // and ends at 3.
    const Case cases[] = {
        {LoopType::Restart,
         3,
         {{0.5f, 0.5f}, {1.f, 0.f}, {1.5f, 0.5f}, {2.25f, 0.25f}, {3.f, 1.f}, {4.f, 1.f}}},
        {LoopType::Yoyo,
         2,
         {{0.5f, 0.5f}, {1.f, 1.f}, {1.25f, 0.75f}, {1.75f, 0.25f}, {2.f, 0.f}, {3.f, 0.f}}},
        {LoopType::Yoyo, 3, {{1.f, 1.f}, {2.f, 0.f}, {2.5f, 0.5f}, {3.f, 1.f}}},
        {LoopType::Incremental,
         3,
         {{0.5f, 0.5f}, {1.f, 1.f}, {1.5f, 1.5f}, {2.75f, 2.75f}, {3.f, 3.f}, {4.f, 3.f}}},
        {LoopType::Restart, -1, {{0.25f, 0.25f}, {1.25f, 0.25f}, {10.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        GameObject* go = Make("L");
        int steps = 0, completes = 0;
        DoMoveX(go->transform(), 1.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        float now = 0.f;
        for (const auto& [time, x] : c.samples) {
            // Samples are absolute times, so only the difference is run. They are all multiples of
            // 1/64 s and fall on whole frames.
            Run(time - now);
            now = time;
            EXPECT_NEAR(X(go), x, 1e-4f)
                << "loop type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << time;
        }
        // The last sample of each finite case is at or after its end, so every loop has been
        // counted, the final one included, and completion comes once.
        if (c.loops > 0) {
            EXPECT_EQ(steps, c.loops);
            EXPECT_EQ(completes, 1);
        } else {
            // The endless case is sampled up to 10.5 s, which is ten finished loops and half of
            // the next.
            EXPECT_EQ(steps, 10);
            EXPECT_EQ(completes, 0);
        }
        // The endless tween would otherwise play on into the next case, and its callbacks hold
        // references to the counters of this iteration.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndOnStartUntilItEnds) {
    GameObject* go = Make("A");
    bool started = false;
    DoMoveX(go->transform(), 1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    // Moved after the tween was made but before its delay is over, so a start value read too early
    // would show.
    go->transform()->SetPosition({0.25f, 0, 0});
    Run(0.25f);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(X(go), 0.25f);
    Run(0.75f);
    EXPECT_TRUE(started);
    // At 1 s the tween has played for 0.5 s from 0.25 towards 1: 0.25 + 0.75 * 0.5 = 0.625. A
    // start read at creation would give 0.5.
    EXPECT_NEAR(X(go), 0.625f, 1e-4f) << "the start is taken after the delay";
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    GameObject* game = Make("Game");
    GameObject* ui = Make("Ui");
    DoMoveX(game->transform(), 1.f, 1.f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    DoMoveX(ui->transform(), 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    Run(0.25f);
    Time::SetTimeScale(0.f);
    Run(0.5f);
    EXPECT_NEAR(X(game), 0.25f, 1e-4f);
    EXPECT_NEAR(X(ui), 0.75f, 1e-4f);
    Time::SetTimeScale(0.5f);
    Run(0.5f);
    // Game time so far is 0.25 + 0 + 0.5 * 0.5 = 0.5 s, and x equals it because the tween is
    // linear over one second.
    EXPECT_NEAR(X(game), 0.5f, 1e-4f);
    // The scale is set through a static function and not on the fixture, so the test puts it back
    // itself.
    Time::SetTimeScale(1.f);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensSilently) {
    GameObject* go = Make("Doomed");
    auto* tint = go->AddComponent<test::FakeTint>();
    GameObject* keeper = Make("Keeper");
    int callbacks = 0;
    float lastSet = -1.f;
    auto count = [&] { ++callbacks; };
    TweenHandle move =
        DoMove(go->transform(), {5, 0, 0}, 1.f).OnComplete(count).OnKill(count).OnStepComplete(count);
    // This tween's target is a component, which goes away together with its game object.
    TweenHandle fade = DoFade(tint, 0.f, 1.f).OnComplete(count).OnKill(count);
    // A getter and setter pair names no object, so SetTarget is what ties this tween to the life
    // of go.
    TweenHandle value = DoFloat([] { return 0.f; }, [&](float v) { lastSet = v; }, 1.f, 1.f)
                            .SetTarget(go)
                            .OnComplete(count)
                            .OnKill(count);
    DoMoveX(keeper->transform(), 1.f, 1.f);
    Run(0.25f);
    // Capturing starts before the destruction, so a warning from any later step or handle call
    // would be caught.
    LogCapture log;
    Destroy(go);
    Step();
    // Read after the step, so the comparison below covers setter calls made from here on. Had
    // Kill(true) still completed the tween, the value would have jumped to 1.
    const float frozen = lastSet;
    // The target is gone but the system has not seen it yet: the handles must not touch it.
    move.Complete();
    fade.Restart();
    value.Kill(true);
    Run(1.f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FLOAT_EQ(lastSet, frozen) << "the setter is not called after its target is gone";
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FLOAT_EQ(X(keeper), 1.f) << "tweens of other objects go on";
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KilledHandleIsInertEvenWhenItsSlotIsReused) {
    GameObject* go = Make("A");
    int calls = 0;
    TweenHandle old = DoMoveX(go->transform(), 1.f, 1.f).OnComplete([&] { ++calls; });
    // A plain Kill does not complete: x stays at 0 and OnComplete is not called, which the checks
    // at the end rely on.
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    // A frame passes before the next tween is made, giving the system the chance to free the
    // killed one's slot.
    Step();
    TweenHandle fresh = DoMoveY(go->transform(), 1.f, 1.f).SetEase(Ease::Linear);
    // Each of these would show if it reached the new tween. InExpo would put y near 0.03 at the
    // halfway point, the delay would hold it at 0, and a completion would add 100 to calls.
    old.SetEase(Ease::InExpo).SetLoops(-1).SetDelay(5).OnComplete([&] { calls += 100; });
    old.Pause();
    old.Restart();
    old.Complete();
    old.Kill(true);
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Duration(), 0.f);
    EXPECT_TRUE(fresh.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(X(go), 0.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(TweenHandle().IsActive());
    // A handle that never had a tween takes the same chained calls, and they do nothing.
    TweenHandle().SetEase(Ease::Linear).Kill();
}

TEST_F(TweenTest, CallbacksRunInOrderAndKillCanCompleteFirst) {
    GameObject* go = Make("A");
    std::vector<std::string> calls;
    TweenHandle h = DoMoveX(go->transform(), 4.f, 1.f)
                        .OnStart([&] { calls.push_back("start"); })
                        .OnStepComplete([&] { calls.push_back("step"); })
                        .OnComplete([&] { calls.push_back("complete"); })
                        .OnKill([&] { calls.push_back("kill"); });
    // A quarter of the way in, only OnStart has run. The other three entries must all come from
    // the Kill below.
    Run(0.25f);
    // With true the tween first jumps to its end, so x is 4 and the step and complete callbacks
    // run before the kill one.
    h.Kill(true);
    EXPECT_FLOAT_EQ(X(go), 4.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillByTargetIdOrAll) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto* tint = a->AddComponent<test::FakeTint>();
    DoMoveX(a->transform(), 1.f, 1.f);
    DoFade(tint, 0.f, 1.f);
    DoMoveY(b->transform(), 1.f, 1.f).SetId("b-move");
    TweenHandle onB = DoScale(b->transform(), 2.f, 1.f);
    // The two are the move on the transform and the fade on the tint. No frame has run since they
    // were made, so x is still 0 for the last check.
    EXPECT_EQ(tweens.Kill(a), 2) << "a game object's tweens include those of its components";
    EXPECT_EQ(tweens.KillById("b-move"), 1);
    // The scale tween on b carries no id, so killing by id has to leave it alone.
    EXPECT_TRUE(onB.IsActive());
    // Passing a component also works as a target, and the scale tween is the only one left on this
    // transform.
    EXPECT_EQ(tweens.Kill(b->transform()), 1);
    DoMoveX(a->transform(), 1.f, 1.f);
    // The count is read with no frame in between, so killed tweens must stop counting at once.
    tweens.KillAll();
    EXPECT_EQ(tweens.activeCount(), 0u);
    Run(1.f);
    EXPECT_FLOAT_EQ(X(a), 0.f);
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
    GameObject* go = Make("A");
    // Auto-kill is off because the test restarts the tween after completing it. A killed tween's
    // handle would ignore that Restart.
    TweenHandle h = DoMoveX(go->transform(), 1.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.25f);
    h.Pause();
    Run(0.5f);
    EXPECT_NEAR(X(go), 0.25f, 1e-4f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Run(0.25f);
    EXPECT_NEAR(X(go), 0.5f, 1e-4f);
    // The half second spent paused is not counted: 0.25 + 0.25 = 0.5, although a full second has
    // been run.
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    h.Restart();
    // No frame has run since Restart, so the call itself must write the start value. Complete
    // below does the same with the end value.
    EXPECT_FLOAT_EQ(X(go), 0.f);
    Run(0.25f);
    EXPECT_NEAR(X(go), 0.25f, 1e-4f);
    h.Complete();
    EXPECT_FLOAT_EQ(X(go), 1.f);
    EXPECT_TRUE(h.IsComplete()) << "without auto-kill a completed tween stays";
    h.Restart();
    Run(0.5f);
    EXPECT_NEAR(X(go), 0.5f, 1e-4f);
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    GameObject* rel = Make("Rel", {2, 0, 0});
    // A relative end is an offset from the start, so this one finishes at 2 + 3 = 5.
    DoMoveX(rel->transform(), 3.f, 1.f).SetRelative();
    GameObject* from = Make("From", {1, 0, 0});
    // From swaps the ends: x plays from 9 back to the 1 it had before, passes 5 halfway, and ends
    // at 1.
    DoMoveX(from->transform(), 9.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(X(from), 9.f) << "From jumps to the from value at once";
    GameObject* fast = Make("Fast");
    // When speed based, the last argument is units per second and not a duration. 8 units at 4 per
    // second take 2 s, and 0.5 s covers 2 units.
    TweenHandle speed =
        DoMoveX(fast->transform(), 8.f, 4.f).SetSpeedBased().SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.5f);
    EXPECT_NEAR(X(from), 5.f, 1e-3f);
    EXPECT_NEAR(X(fast), 2.f, 1e-3f) << "4 units per second";
    EXPECT_FLOAT_EQ(speed.Duration(), 2.f);
    Run(2.f);
    EXPECT_FLOAT_EQ(X(rel), 5.f);
    EXPECT_FLOAT_EQ(X(from), 1.f);
    EXPECT_FLOAT_EQ(X(fast), 8.f);
}

TEST_F(TweenTest, PropertiesReachTheirEnds) {
    GameObject* spinner = Make("Spinner");
    spinner->transform()->SetEulerAngles({0, 0, 350});
    GameObject* sprite = Make("Sprite");
    auto* tint = sprite->AddComponent<test::FakeTint>();
    GameObject* parent = Make("Parent", {10, 0, 0});
    GameObject* child = Make("Child");
    child->transform()->SetParent(parent->transform(), false);
    DoRotate(spinner->transform(), {0, 0, 10}, 1.f).SetEase(Ease::Linear);
    DoScale(sprite->transform(), {2, 3, 4}, 1.f);
    DoColor(tint, Color(0.f, 0.5f, 1.f, 0.5f), 1.f);
    DoLocalMove(child->transform(), {1, 1, 0}, 1.f);
    DoLocalMoveY(parent->transform(), -2.f, 1.f);
    Run(0.5f);
    const float z = spinner->transform()->eulerAngles().z;
    // Halfway the angle may read just above 0 or just below 360, and the min folds both to a small
    // number. The long way round would be at 180 here.
    EXPECT_NEAR(std::min(z, 360.f - z), 0.f, 1e-2f) << "350 to 10 turns the short way, through 0";
    Run(0.5f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 10.f, 1e-3f);
    EXPECT_EQ(sprite->transform()->localScale(), Vector3(2, 3, 4));
    EXPECT_EQ(tint->color, Color(0.f, 0.5f, 1.f, 0.5f));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 1, 0));
    // The parent ends at (10, -2, 0) and the child at (1, 1, 0) within it, which adds up to (11,
    // -1, 0) in the world.
    EXPECT_NEAR(glm::length(child->transform()->position() - Vector3(11, -1, 0)), 0.f, 1e-4f);
}

TEST_F(TweenTest, PunchAndShakeSwingAroundTheStartAndComeBack) {
    GameObject* go = Make("A", {1, 1, 0});
    Random::InitState(7);
    DoPunchPosition(go->transform(), {0, 2, 0}, 1.f, 6, 0.f).SetEase(Ease::Linear);
    float highest = 0.f, lowest = 1.f;
    // One second is 64 frames. Stopping at 63 keeps the last one apart, since that frame has to
    // land on the start exactly.
    for (int i = 0; i < 63; ++i) {
        Step();
        highest = std::max(highest, go->transform()->position().y);
        lowest = std::min(lowest, go->transform()->position().y);
    }
    EXPECT_GT(highest, 2.f);
    // The punch of 2 on top of the start at 1 sets the upper limit of 3.
    EXPECT_LE(highest, 3.f);
    EXPECT_GE(lowest, 1.f - 1e-4f) << "no elasticity: it never swings below the start";
    Step();
    EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 0));

    // Plays one whole shake from a known scale and seed and records every frame. The 64 steps
    // cover its full second, so no shake is left running when the next trace begins.
    auto shakeTrace = [&](uint32_t seed) {
        go->transform()->SetLocalScale({1, 1, 1});
        // Seeded before the shake is made, so whatever it draws, at creation or later, comes from
        // this seed.
        Random::InitState(seed);
        DoShakeScale(go->transform(), 1.f, {0.5f, 0.5f, 0.f}, 10);
        std::vector<Vector3> trace;
        for (int i = 0; i < 64; ++i) {
            Step();
            trace.push_back(go->transform()->localScale());
        }
        return trace;
    };
    const std::vector<Vector3> first = shakeTrace(42);
    EXPECT_EQ(first, shakeTrace(42)) << "shakes draw from engine::Random";
    EXPECT_NE(first, shakeTrace(43));
    float widest = 0.f;
    for (const Vector3& s : first) {
        // A strength of 0.5 bounds the swing to either side of the starting scale of 1, and the
        // strength of 0 in z must leave that axis untouched.
        EXPECT_LE(std::abs(s.x - 1.f), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(s.z, 1.f);
        widest = std::max(widest, std::abs(s.x - 1.f));
    }
    // A shake that did nothing would pass the limits above, so some visible movement is asked for
    // as well.
    EXPECT_GT(widest, 0.05f);
    EXPECT_EQ(first.back(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, CallbackThatThrowsIsLoggedAndPlayGoesOn) {
    GameObject* go = Make("A");
    DoMoveX(go->transform(), 1.f, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
    LogCapture log;
    // The callback throws at 0.5 s. An exception that got out of the update would leave this call
    // and fail the test, while the remaining half second shows that frames go on.
    Run(1.f);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_FLOAT_EQ(X(go), 1.f);
    // The tween is removed as usual although its completion callback threw.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    GameObject* go = Make("A");
    TweenHandle second;
    // The callback captures the handles by reference. It runs only once frames are stepped, when
    // first has long been assigned, so it can kill the very tween that is calling it.
    TweenHandle first = DoMoveX(go->transform(), 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = DoMoveY(go->transform(), 1.f, 0.5f).SetEase(Ease::Linear);
        first.Kill();
    });
    Run(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(go->transform()->position().y, 0.f) << "a tween made during the update starts next frame";
    // The second tween missed the frame it was made in, so it needs 32 full frames of its own and
    // reaches its end on the last of them.
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 1.f);
}

// A plain TEST without the fixture, because the fixture's constructor is what adds the tween
// system to the world.
TEST(TweenWithoutSystemTest, FactoriesWarnOnceAndHandOutInertHandles) {
    test::TestWorld tw;
    GameObject* go = GameObject::Create("A");
    LogCapture log;
    TweenHandle h = DoMoveX(go->transform(), 1.f, 1.f);
    SequenceHandle s = CreateSequence();
    // Inert handles can be combined: appending one to a sequence that is itself inert must be
    // harmless.
    s.Append(h).SetLoops(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(s.IsActive());
    // Two factories were called, DoMoveX and CreateSequence, yet the message appears once.
    EXPECT_EQ(log.Count("No TweenSystem"), 1);
    tw.Run(1.f);
    EXPECT_EQ(go->transform()->position().x, 0.f);
}

TEST_F(TweenTest, MissingTargetIsAWarningAndAnInertHandle) {
    LogCapture log;
    EXPECT_FALSE(DoMove(nullptr, {1, 0, 0}, 1.f).IsActive());
    EXPECT_FALSE(DoFade(nullptr, 0.f, 1.f).IsActive());
    // The message names the factory that was called, so each one is looked for separately.
    EXPECT_TRUE(log.Contains("DoMove: no target", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("DoFade: no target", LogLevel::Warning));
}
