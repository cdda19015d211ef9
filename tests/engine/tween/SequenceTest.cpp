// Sequences: parts one after another, joined, inserted and spaced by intervals;
// callbacks on the timeline; loops of the whole; killing and lost targets.

#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenFactories.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds sequences from small move and scale tweens, runs the clock, and checks both where the
// objects are and when the parts began. Parts and callbacks report through Mark, which appends a
// name and the game time to a list in the fixture; TimeOf then looks the name up after the run.
// Start times are compared with a tolerance of about half a frame, since a part can only begin on
// a frame. The remaining tests cover who controls a part once it is in a sequence and which tweens
// a sequence refuses.
class SequenceTest : public test::TweenFixture {
protected:
    // Records the game time of each named event.
    std::function<void()> Mark(const std::string& what) {
        // The name is captured by value because the callback runs long after the argument has
        // gone.
        return [this, what] { events.push_back({what, Time::time()}); };
    }
    float TimeOf(const std::string& what) const {
        // Returns the first occurrence if an event was recorded more than once.
        for (const auto& [name, time] : events)
            if (name == what) return time;
        // A missing event fails the test without stopping it, and the -1 lets the caller's
        // comparison go on.
        ADD_FAILURE() << what << " never happened";
        return -1.f;
    }
    std::vector<std::pair<std::string, float>> events;
};

float LocalY(GameObject* go) {
    return go->transform()->localPosition().y;
}

}  // namespace

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother) {
    GameObject* carrier = Make("Carrier", {0.36f, 13.24f, 0});
    std::vector<GameObject*> groups;
    SequenceHandle seq = CreateSequence();
    for (const char* name : {"G1", "G2", "G3"}) {
        GameObject* g = Make(name);
        g->transform()->SetParent(carrier->transform(), false);
        groups.push_back(g);
        // The objects are parented without keeping their world position, so each starts at local y
        // = 0 however high the carrier is.
        seq.Append(DoLocalMoveY(g->transform(), -10.f, 2.f).OnStart(Mark(std::string(name) + " start")));
    }
    EXPECT_FLOAT_EQ(seq.Duration(), 6.f);
    Run(1.f);
    // Halfway through its 2 seconds the default OutQuad has covered 0.75 of the way, and 0.75 *
    // -10 = -7.5.
    EXPECT_NEAR(LocalY(groups[0]), -7.5f, 1e-3f) << "each part keeps its own (default) easing";
    EXPECT_EQ(LocalY(groups[1]), 0.f);
    Run(2.f);
    EXPECT_FLOAT_EQ(LocalY(groups[0]), -10.f);
    EXPECT_NEAR(LocalY(groups[1]), -7.5f, 1e-3f);
    EXPECT_EQ(LocalY(groups[2]), 0.f);
    Run(3.f);
    for (GameObject* g : groups) EXPECT_FLOAT_EQ(LocalY(g), -10.f);
    // The first part starts on the sequence's first frame, the others on the frames
    // that reach 2 and 4 seconds.
    EXPECT_NEAR(TimeOf("G2 start") - TimeOf("G1 start"), 2.f, 1.5f * kDt);
    EXPECT_NEAR(TimeOf("G3 start") - TimeOf("G2 start"), 2.f, kDt / 2);
    EXPECT_FALSE(seq.IsActive());
    // Both the sequence and its parts must be gone from the system, not just the handle.
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, JoinRunsWithThePreviousPart) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    SequenceHandle seq = CreateSequence()
                             .Append(DoMoveX(a->transform(), 1.f, 2.f).OnStart(Mark("a")))
                             .Join(DoMoveY(b->transform(), 1.f, 1.f).OnStart(Mark("b")))
                             .Append(DoMoveX(b->transform(), 5.f, 1.f).OnStart(Mark("c")));
    // The joined tween shares the start of the first and is shorter, so it adds nothing: 2 s for
    // the pair plus 1 s for the last part.
    EXPECT_FLOAT_EQ(seq.Duration(), 3.f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 1.f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(TimeOf("a"), TimeOf("b"));
    // The last part waits for the longer of the two joined tweens, not for the one added just
    // before it.
    EXPECT_NEAR(TimeOf("c"), 2.f, kDt / 2);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 5.f);
}

TEST_F(SequenceTest, IntervalsInsertsAndCallbacksKeepTheirTimes) {
    GameObject* a = Make("A");
    int ticks = 0;
    SequenceHandle seq = CreateSequence()
                             .Append(DoMoveX(a->transform(), 1.f, 1.f).OnStart(Mark("first")))
                             .AppendInterval(1.f)
                             .AppendCallback(Mark("callback"))
                             .Append(DoMoveY(a->transform(), 1.f, 1.f).OnStart(Mark("second")))
                             .Insert(0.5f, DoScale(a->transform(), 2.f, 0.25f).OnStart(Mark("inserted")))
                             .InsertCallback(0.75f, [&] { ++ticks; })
                             .PrependInterval(0.5f);
    // Before the prepend the timeline is a move to 1 s, a gap to 2 s, then the callback and the
    // second move to 3 s. Prepending 0.5 s shifts everything, inserted items too, so the insert at
    // 0.5 s plays at 1 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 3.5f);
    Run(4.f);
    // The sequence was made at time 0; its parts start on the frames that reach them.
    EXPECT_NEAR(TimeOf("first"), 0.5f, kDt / 2);
    EXPECT_NEAR(TimeOf("inserted"), 1.f, kDt / 2);
    EXPECT_NEAR(TimeOf("callback"), 2.5f, kDt / 2);
    EXPECT_NEAR(TimeOf("second"), 2.5f, kDt / 2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 1, 0));
}

TEST_F(SequenceTest, LoopsReplayTheWholeTimeline) {
    struct Case {
        LoopType type;
        std::vector<std::pair<float, Vector2>> samples;  // (time, (x, y))
    };
    // One pass moves x in its first second and y in its second. At 2.5 s, half a second into the
    // second pass, Restart is moving x again from 0, while Yoyo is taking y back and has x still
    // at 1.
    const Case cases[] = {
        {LoopType::Restart, {{1.5f, {1, 0.5f}}, {2.5f, {0.5f, 0}}, {3.5f, {1, 0.5f}}, {4.f, {1, 1}}}},
        {LoopType::Yoyo, {{1.5f, {1, 0.5f}}, {2.5f, {1, 0.5f}}, {3.5f, {0.5f, 0}}, {4.f, {0, 0}}}},
    };
    for (const Case& c : cases) {
        GameObject* go = Make("Looper");
        // The callbacks hold references to these counters. The last sample is at 4 s, where both
        // loops are over, so the sequence finishes while they are still in scope.
        int firstStarts = 0, stepCompletes = 0;
        CreateSequence()
            .Append(DoMoveX(go->transform(), 1.f, 1.f).SetEase(Ease::Linear).OnStart([&] { ++firstStarts; }))
            .Append(DoMoveY(go->transform(), 1.f, 1.f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++stepCompletes; });
        float now = 0.f;
        for (const auto& [time, xy] : c.samples) {
            Run(time - now);
            now = time;
            const Vector3 p = go->transform()->position();
            EXPECT_NEAR(p.x, xy.x, 1e-4f) << "loop type " << static_cast<int>(c.type) << " at " << time;
            EXPECT_NEAR(p.y, xy.y, 1e-4f) << "loop type " << static_cast<int>(c.type) << " at " << time;
        }
        EXPECT_EQ(firstStarts, 1) << "a part takes its start values once";
        EXPECT_EQ(stepCompletes, 2);
    }
}

TEST_F(SequenceTest, NestedSequenceCallbacksFireOncePerLoop) {
    int ticks = 0;
    SequenceHandle inner =
        CreateSequence().AppendInterval(0.5f).AppendCallback([&] { ++ticks; }).AppendInterval(0.5f);
    // The inner sequence lasts 1 s with its callback in the middle, so three loops fire it at 0.5,
    // 1.5 and 2.5 s. Jumping back to the start of a loop passes the callback without firing it.
    CreateSequence().Append(inner).SetLoops(3, LoopType::Restart);
    Run(2.5f);
    EXPECT_EQ(ticks, 3) << "rewinding between loops is silent";
    // Runs past the end at 3 s to show that no late call follows.
    Run(1.f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, PartsFollowTheSequenceNotTheSystem) {
    GameObject* go = Make("A");
    TweenHandle part = DoMoveX(go->transform(), 1.f, 1.f);
    SequenceHandle seq = CreateSequence().Append(part);
    // With the sequence paused the part must stand still, though it is a tween that would play by
    // itself outside a sequence.
    seq.Pause();
    Run(1.f);
    EXPECT_EQ(go->transform()->position().x, 0.f);
    EXPECT_TRUE(part.IsActive());
    LogCapture log;
    part.Play();
    part.SetLoops(3);
    // Play and SetLoops are each refused with a message, because the sequence alone sets the
    // part's timing.
    EXPECT_EQ(log.Count("driven by its sequence"), 2);
    Run(1.f);
    EXPECT_EQ(go->transform()->position().x, 0.f);
    int kills = 0;
    // Callbacks can still be added to a part, and killing the sequence kills the part and calls
    // this one once.
    part.OnKill([&] { ++kills; });
    seq.Kill();
    EXPECT_FALSE(part.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, UnscaledSequenceDrivesItsPartsAtTimeScaleZero) {
    GameObject* go = Make("Menu");
    CreateSequence().Append(DoMoveX(go->transform(), 1.f, 1.f).SetEase(Ease::Linear)).SetUpdate(true);
    Time::SetTimeScale(0.f);
    Run(0.5f);
    EXPECT_NEAR(go->transform()->position().x, 0.5f, 1e-4f);
    // The time scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1.f);
}

TEST_F(SequenceTest, PartWithADestroyedTargetDropsOutAndTheRestPlays) {
    GameObject* doomed = Make("Doomed");
    GameObject* next = Make("Next");
    int doomedCallbacks = 0;
    SequenceHandle seq =
        CreateSequence()
            .Append(DoMoveX(doomed->transform(), 1.f, 1.f).OnComplete([&] { ++doomedCallbacks; }))
            .Append(DoMoveX(next->transform(), 1.f, 1.f).OnStart(Mark("next")));
    Run(0.5f);
    // Captures from just before the target is destroyed, so that any message about the loss would
    // be caught. Losing a target is expected to be silent.
    LogCapture log;
    Destroy(doomed);
    Run(2.f);
    EXPECT_EQ(doomedCallbacks, 0);
    EXPECT_TRUE(log.lines().empty());
    // The second part still runs in full: 0.5 s + 2 s is more than the 2 s timeline.
    EXPECT_FLOAT_EQ(next->transform()->position().x, 1.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
    GameObject* go = Make("A");
    TweenHandle playing = DoMoveX(go->transform(), 1.f, 1.f);
    // One frame is enough to make the first tween count as playing. The next one is created after
    // it and is still free to join.
    Step();
    TweenHandle fresh = DoMoveY(go->transform(), 1.f, 1.f);
    LogCapture log;
    SequenceHandle first = CreateSequence().Append(playing).Append(fresh);
    // The fresh tween now belongs to the first sequence, so it is refused here, and the empty
    // handle gives the message about a tween that is gone.
    SequenceHandle second = CreateSequence().Append(fresh).Append(TweenHandle());
    first.Append(second);
    // The second sequence is already inside the first, so this would close a circle.
    second.Append(first);
    EXPECT_FLOAT_EQ(first.Duration(), 1.f) << "only the fresh tween and the empty sequence joined";
    EXPECT_EQ(log.Count("already playing or in a sequence"), 2);
    EXPECT_EQ(log.Count("the tween is gone"), 1);
    EXPECT_EQ(log.Count("cannot contain itself"), 1);
    // After this frame the sequence is running, and its timeline can no longer be extended.
    Step();
    first.Append(DoScale(go->transform(), 2.f, 1.f));
    EXPECT_TRUE(log.Contains("has already started", LogLevel::Warning));
}
