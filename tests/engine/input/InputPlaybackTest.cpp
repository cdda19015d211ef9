// Scripts played into a running world: drags move every frame and end at their target,
// taps and keys last one frame, positions follow the screen size, and events due in the
// same frame keep their file order.

#include "InputTestSupport.h"

#include "engine/input/InputPlayback.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A world playing a script.
struct Playing : test::InputWorld {
    // Loading comes before the first step. The result is kept in a field because a fatal gtest
    // assertion cannot stand in a constructor.
    explicit Playing(const std::string& script) {
        loaded = playback.LoadText(script, "input.json");
        input.SetPlayback(&playback);
    }
    InputPlayback playback;
    bool loaded = false;
};

// Packs touches, left button and pointer into one string; H is held, D went down in this frame, U
// went up in it, so "HD-" is a press that starts now.
std::string PointerState() {
    const Vector3 m = Input::mousePosition();
    return fmt::format("[{}] {}{}{} ({},{})", test::DescribeTouches(), Input::GetMouseButton(0) ? "H" : "-",
                       Input::GetMouseButtonDown(0) ? "D" : "-", Input::GetMouseButtonUp(0) ? "U" : "-", m.x,
                       m.y);
}

// Expected positions after scaling, x and y each by its own factor: on 270x960 the script's x of
// 270 is halved to 135 while y stays 200.
struct DragCase {
    int width, height;
    Vector2 from, to;  // in the current screen's pixels
};

}  // namespace

TEST(InputPlaybackTest, DragMovesEveryFrameAlongTheLineAndEndsAtItsTarget) {
    const DragCase cases[] = {
        {540, 960, {270, 200}, {400, 600}},     // the script's own screen
        {1080, 1920, {540, 400}, {800, 1200}},  // twice as large
        {270, 960, {135, 200}, {200, 600}},     // narrower
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
        Playing run(R"({"screen": [540, 960], "events": [
            {"at": 0.1, "drag": {"from": [270, 200], "to": [400, 600], "seconds": 0.5, "finger": 2}}]})");
        ASSERT_TRUE(run.loaded) << run.playback.error();
        // Changed after the script was loaded, so the expected positions need scaling by the size
        // in force during play. The guard in InputWorld restores the old size when run is
        // destroyed, before the next case.
        Screen::SetSize(c.width, c.height);

        // 0.1 s at 60 frames per second is frame 6, so five steps must show nothing.
        run.world.Step(5);
        EXPECT_EQ(Input::touchCount(), 0) << "not before its time";
        run.world.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
        EXPECT_EQ(Input::GetTouch(0).position, c.from);

        // On the script's own screen this is (130, 400) / 30, about (4.33, 13.33) pixels a frame.
        const Vector2 step = (c.to - c.from) / 30.f;  // 0.5 s at 60 frames per second
        int moves = 0;
        for (;;) {
            run.world.Step();
            ASSERT_EQ(Input::touchCount(), 1);
            const Touch t = Input::GetTouch(0);
            if (t.phase != TouchPhase::Moved) break;
            ++moves;
            EXPECT_NEAR(t.deltaPosition.x, step.x, 1e-2) << "move " << moves;
            EXPECT_NEAR(t.deltaPosition.y, step.y, 1e-2) << "move " << moves;
            // Stops the loop if the drag never ends.
            ASSERT_LE(moves, 30);
        }
        // The thirtieth move already reaches the target and the release takes one more frame
        // there: down in frame 6, moves in 7 to 36, up in 37.
        EXPECT_EQ(moves, 30);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(Input::GetTouch(0).position, c.to);
        run.world.Step();
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_TRUE(run.playback.finished());
    }
}

TEST(InputPlaybackTest, TapAndKeyLastOneFrameAtTheirTimeOrFrame) {
    // The key stands second in the file but is due first, in frame 3, while the tap's 0.1 s falls
    // in frame 6.
    Playing run(R"({"screen": [540, 960], "events": [
        {"at": 0.1, "tap": [100, 100]},
        {"frame": 3, "key": "Escape"}]})");
    ASSERT_TRUE(run.loaded) << run.playback.error();
    std::vector<std::string> frames;
    for (int i = 0; i < 8; ++i) {
        run.world.Step();
        frames.push_back(fmt::format("{} [{}] esc {}{}", Time::frameCount(), test::DescribeTouches(),
                                     Input::GetKeyDown(KeyCode::Escape) ? "D" : "-",
                                     Input::GetKeyUp(KeyCode::Escape) ? "U" : "-"));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{
                          "1 [] esc --",
                          "2 [] esc --",
                          "3 [] esc D-",
                          "4 [] esc -U",
                          "5 [] esc --",
                          "6 [0:Began@(100,100)] esc --",
                          "7 [0:Ended@(100,100)] esc --",
                          "8 [] esc --",
                      }));
    EXPECT_TRUE(run.playback.finished());
}

TEST(InputPlaybackTest, EventsDueInOneFrameKeepTheirFileOrder) {
    struct Case {
        const char* script;
        bool heldAfterwards;
    };
    // 0.05 s is also frame 3, so one event due by time and one due by frame meet there. Pressing
    // then releasing leaves A up; releasing then pressing leaves it held.
    const Case cases[] = {
        {R"({"events": [{"at": 0.05, "keydown": "A"}, {"frame": 3, "keyup": "A"}]})", false},
        {R"({"events": [{"frame": 3, "keyup": "A"}, {"at": 0.05, "keydown": "A"}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Playing run(c.script);
        ASSERT_TRUE(run.loaded) << run.playback.error();
        run.world.Step(3);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::A)) << "both are due in frame 3";
        // Two more frames give the delayed release time to act before the held state is read.
        run.world.Step(2);
        EXPECT_EQ(Input::GetKey(KeyCode::A), c.heldAfterwards);
    }
}

TEST(InputPlaybackTest, ScriptedFingerZeroIsTheMouseAndDrivesThePrimaryPointer) {
    // "down" and "move" give no finger and so mean finger 0; the mouse events must carry on that
    // same touch.
    Playing run(R"({"screen": [540, 960], "events": [
        {"frame": 1, "down": [10, 20]},
        {"frame": 2, "move": [30, 40]},
        {"frame": 3, "mousemove": [50, 60]},
        {"frame": 4, "mouseup": [50, 60], "button": 0}]})");
    ASSERT_TRUE(run.loaded) << run.playback.error();
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        run.world.Step();
        frames.push_back(PointerState());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{
                          "[0:Began@(10,20)] HD- (10,20)",
                          "[0:Moved@(30,40)] H-- (30,40)",
                          "[0:Moved@(50,60)] H-- (50,60)",
                          "[0:Ended@(50,60)] --U (50,60)",
                          "[] --- (50,60)",
                      }));
}

TEST(InputPlaybackTest, ScriptedFocusChangesComeOutAsApplicationEventsInTheirFrame) {
    Playing run(R"({"events": [
        {"frame": 2, "focus": false}, {"frame": 2, "key": "A"}, {"frame": 4, "focus": true}]})");
    ASSERT_TRUE(run.loaded) << run.playback.error();
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        run.world.Step();
        std::string f = fmt::format("{}{}", Time::frameCount(), Input::GetKeyDown(KeyCode::A) ? " A" : "");
        // Frame 3 is expected bare, so events taken in frame 2 must not come out again.
        for (AppEvent a : run.input.TakeAppEvents())
            f += a == AppEvent::FocusLost ? " lost" : a == AppEvent::FocusGained ? " gained" : " other";
        frames.push_back(f);
    }
    // A key sent after the focus loss in the same frame must still count.
    EXPECT_EQ(frames, (std::vector<std::string>{"1", "2 A lost", "3", "4 gained", "5"}));
}
