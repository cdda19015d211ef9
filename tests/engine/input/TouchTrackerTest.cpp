// Touch phases across frames, fingers held side by side, and taps shorter than a frame.

#include "InputTestSupport.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

using TouchTrackerTest = test::InputTest;

// From kA to kB is (30, 60) and from kB to kC is (270, 240): no two steps are alike, so a delta
// taken from the wrong point shows.
constexpr Vector2 kA{100, 200};
constexpr Vector2 kB{130, 260};
constexpr Vector2 kC{400, 500};

}  // namespace

TEST_F(TouchTrackerTest, FingerBeginsMovesRestsEndsAndIsThenGone) {
    // Both rounds use the same world and the same finger id, so the second also proves that the
    // first left nothing behind.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "lifted");
        const char* end = cancel ? "Canceled" : "Ended";
        // A move to the place where the finger already is counts as resting, hence Stationary in
        // the fourth frame. The last event comes at a new place, kC, and is reported there with
        // the end phase, without a Moved frame in between.
        Play(
            {
                {[](InputSystem& in) { in.PointerDown(2, kA); }, "2:Began@(100,200)"},
                {[](InputSystem& in) { in.PointerMove(2, kB); }, "2:Moved@(130,260)"},
                {nullptr, "2:Stationary@(130,260)"},
                {[](InputSystem& in) { in.PointerMove(2, kB); }, "2:Stationary@(130,260)"},
                {[&](InputSystem& in) { cancel ? in.PointerCancel(2, kC) : in.PointerUp(2, kC); },
                 fmt::format("2:{}@(400,500)", end)},
                {nullptr, ""},
            },
            test::DescribeTouches);
    }
}

TEST_F(TouchTrackerTest, TravelAndTimeAreMeasuredFromTheLastFrame) {
    input.PointerDown(1, kA);
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(0).deltaTime, 0.f);
    // Two moves before one step give a single delta from where the finger was in the last frame:
    // kB - kA = (30, 60), not just the part from (110, 205).
    input.PointerMove(1, {110, 205});
    input.PointerMove(1, kB);  // several moves in one frame add up
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, kB - kA);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, world.dt(), 1e-6);
    // After two resting frames the delta is zero again, but deltaTime has grown to two frames.
    Step(2);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2 * world.dt(), 1e-6) << "time since the last move";
    // Lifting somewhere else is travel too, so the Ended touch carries the way from kB to kC.
    input.PointerUp(1, kC);
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, kC - kB);
}

// The order follows when fingers landed, not their ids: finger 1 lifts, comes back and is then
// listed after finger 2. An ended touch keeps its place for the frame that reports it.
TEST_F(TouchTrackerTest, TwoFingersKeepTheirOwnPhasesOldestFirst) {
    Play(
        {
            {[](InputSystem& in) { in.PointerDown(1, kA); }, "1:Began@(100,200)"},
            {[](InputSystem& in) { in.PointerDown(2, kC); }, "1:Stationary@(100,200) 2:Began@(400,500)"},
            {[](InputSystem& in) { in.PointerMove(1, kB); }, "1:Moved@(130,260) 2:Stationary@(400,500)"},
            {[](InputSystem& in) { in.PointerUp(1, kB); }, "1:Ended@(130,260) 2:Stationary@(400,500)"},
            {[](InputSystem& in) { in.PointerMove(2, kA); }, "2:Moved@(100,200)"},
            {[](InputSystem& in) { in.PointerDown(1, kB); }, "2:Stationary@(100,200) 1:Began@(130,260)"},
        },
        test::DescribeTouches);
}

TEST_F(TouchTrackerTest, TapsShorterThanAFrameAreNeverLost) {
    Play(
        {
            {[](InputSystem& in) {
                 // Four events arrive at once and are played out over four frames, one phase each,
                 // so the second Began waits until the first tap has ended. The first tap lifts at
                 // kB, and that position must survive the wait.
                 in.PointerDown(1, kA);
                 in.PointerUp(1, kB);
                 in.PointerDown(1, kA);  // a second tap in the same gap between frames
                 in.PointerUp(1, kA);
             },
             "1:Began@(100,200)"},
            {nullptr, "1:Ended@(130,260)"},
            {nullptr, "1:Began@(100,200)"},
            {nullptr, "1:Ended@(100,200)"},
            {nullptr, ""},
        },
        test::DescribeTouches);
}

TEST_F(TouchTrackerTest, QuickTapsAtOnePlaceCountUp) {
    const Vector2 far{500, 900};
    std::vector<int> counts;
    // The press shows in the first step and the release in the second, so nothing is left waiting
    // when the next tap starts. The count is read in the frame where the touch begins.
    for (Vector2 p : {kA, kA, kA, far}) {
        input.PointerDown(1, p);
        input.PointerUp(1, p);
        Step();
        counts.push_back(Input::GetTouch(0).tapCount);
        Step();
    }
    input.PointerDown(1, far);
    input.PointerUp(1, far);
    // The cast rounds down, so the two extra frames make sure the limit has passed. The tap just
    // before is at the same place as the next one, which leaves time as the reason for starting
    // over.
    Step(static_cast<int>(TouchTracker::kMultiTapSeconds / world.dt()) + 2);
    input.PointerDown(1, far);
    Step();
    counts.push_back(Input::GetTouch(0).tapCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 1})) << "a far or a late tap starts over";
}

TEST_F(TouchTrackerTest, EventsOfUnknownFingersAreIgnoredAndBadIndexIsLogged) {
    // Fingers 5 and 6 were never pressed. Neither event may create a touch.
    input.PointerMove(5, kA);
    input.PointerUp(6, kA);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    LogCapture log;
    // An index out of range logs an error and still returns a touch. Its fingerId is 0, the same
    // as the mouse's, so callers have to check touchCount() and cannot tell from the id.
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Contains("Input.GetTouch(0) is out of range", LogLevel::Error));
}
