// A recorded session played back gives the same answers in every frame, also on a
// screen of another size.

#include "InputTestSupport.h"
#include "support/TempDir.h"

#include "engine/core/Log.h"

#include "engine/input/InputPlayback.h"
#include "engine/input/InputRecorder.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Raw input for each of a session's frames (frames not listed have none).
const std::vector<std::function<void(InputSystem&)>> kSession = {
    [](InputSystem& in) {
        in.MouseMove({10, 10});
    },
    [](InputSystem& in) {
        in.MouseButtonDown(0, {20, 30});
    },
    [](InputSystem& in) {
        // Both values are exact in binary, so writing them as text and reading them back need not
        // change them.
        in.MouseMove({25.5f, 40.25f});
    },
    [](InputSystem&) {},
    [](InputSystem& in) {
        // The left button has been down since frame 2, so from here two touches are alive at once.
        in.PointerDown(1, {300, 400});
        in.KeyDown(KeyCode::D);
    },
    [](InputSystem& in) {
        in.PointerMove(1, {310, 420});
        in.MouseButtonUp(0, {30, 45});
        in.KeyDown(KeyCode::Space);
        in.KeyUp(KeyCode::Space);  // waits for the next frame, in the recording too
    },
    [](InputSystem& in) {
        // A cancel rather than a release: the replay must give back the Canceled phase too.
        in.PointerCancel(1, {310, 420});
        in.MouseButtonDown(1, {50, 60});
    },
    [](InputSystem& in) {
        in.PointerDown(2, {100, 100});
        in.PointerUp(2, {100, 100});
        in.MouseButtonUp(1, {50, 60});
        in.KeyUp(KeyCode::D);
        in.KeyDown(KeyCode::Escape);
    },
    [](InputSystem& in) { in.KeyUp(KeyCode::Escape); },
    [](InputSystem&) {},
    [](InputSystem&) {},
};

// Runs the session once in a fresh world, so frame numbers start at 1 for both the live run and
// the replay, and returns one description per frame. Callers pass either a recorder or a playback,
// with null for the other.
std::vector<std::string> RunSession(InputRecorder* recorder, InputPlayback* playback) {
    test::InputWorld w;
    w.input.SetRecorder(recorder);
    w.input.SetPlayback(playback);
    std::vector<std::string> frames;
    for (const auto& events : kSession) {
        // A replay gets no raw events, so its answers can come from the file alone.
        if (!playback) events(w.input);
        w.world.Step();
        frames.push_back(test::DescribeFrame());
    }
    return frames;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each test records into a directory of its own: tests run in parallel.
class InputRecorderTest : public ::testing::Test {
protected:
    // Must stay declared before path, whose initializer calls it.
    test::TempDir dir;
    std::string path = dir.File("session-recording.jsonl");
};

}  // namespace

TEST_F(InputRecorderTest, PlayingARecordingReproducesEveryFrame) {
    std::vector<std::string> live;
    {
        // The recorder is destroyed at the end of this block, before its file is read.
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path));
        live = RunSession(&recorder, nullptr);
    }
    const std::vector<std::string> lines = Lines(path);
    // Of the eleven frames, 4, 10 and 11 have no input, which leaves 8 lines plus the header.
    ASSERT_EQ(lines.size(), 9u) << "a header, then one line for each frame that had events";
    EXPECT_EQ(lines[0], R"({"recording":1,"screen":[540,960]})");
    EXPECT_EQ(lines[1], R"({"events":[{"mousemove":[10.0,10.0]}],"frame":1})");

    InputPlayback playback;
    ASSERT_TRUE(playback.Load(path)) << playback.error();
    const std::vector<std::string> replayed = RunSession(nullptr, &playback);
    // Both runs have eleven frames, so the quiet ones at the end are compared as well.
    EXPECT_EQ(replayed, live);
    EXPECT_TRUE(playback.finished());
}

TEST_F(InputRecorderTest, RecordingPlaysOnAnotherScreenSizeRescaled) {
    {
        test::InputWorld w;
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path));
        w.input.SetRecorder(&recorder);
        // The centre of 540x960 must come out as the centre of 1080x1440: 270 * 2 = 540 and 480 *
        // 1.5 = 720.
        w.input.PointerDown(1, {270, 480});
        w.world.Step();
    }
    test::InputWorld w;
    Screen::SetSize(1080, 1440);
    InputPlayback playback;
    ASSERT_TRUE(playback.Load(path)) << playback.error();
    w.input.SetPlayback(&playback);
    w.world.Step();
    EXPECT_EQ(test::DescribeTouches(), "1:Began@(540,720)");
}

TEST_F(InputRecorderTest, UnwritableFileIsReported) {
    // A file that cannot be created, and one that opens but takes nothing (a full disk).
    for (const std::string& bad : {dir.File("no-such-dir/recording.jsonl"), std::string("/dev/full")}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        InputRecorder recorder;
        // /dev/full accepts the open and fails on writing, so Open must already write and check
        // the result to return false here.
        EXPECT_FALSE(recorder.Open(bad));
        EXPECT_FALSE(recorder.isOpen());
        EXPECT_EQ(log.Count(bad + ": cannot create the input recording"), 1);
    }
}
