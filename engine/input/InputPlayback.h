#pragma once
// Plays input back from a file: a recording made with --record, or a script written by
// hand (--input FILE). The loader tells them apart by content.
//
// Recording (JSON lines; written by InputRecorder):
//   {"recording": 1, "screen": [540, 960]}
//   {"frame": 12, "events": [{"down": [270, 300], "finger": 0}]}
//   {"frame": 13, "events": [{"move": [272, 310], "finger": 0}, {"keydown": "Escape"}]}
// Each line after the header holds the raw events of one frame; frame numbers count the
// world's frames from 1 and go up from line to line.
//
// Script (one JSON document):
//   {"screen": [540, 960], "events": [
//     {"at": 0.5, "down": [270, 300]},            finger 0 touches (finger 0 is also the mouse)
//     {"at": 0.6, "move": [280, 320]},
//     {"at": 1.0, "up": [280, 320]},
//     {"at": 2.0, "tap": [100, 100], "finger": 1}, down, and up one frame later
//     {"at": 3.0, "drag": {"from": [270, 200], "to": [400, 600], "seconds": 2.0, "finger": 0}},
//     {"at": 5.0, "key": "Escape"},               key down, and up one frame later
//     {"at": 5.0, "keydown": "A"}, {"at": 6.0, "keyup": "A"},
//     {"frame": 400, "mousedown": [10, 10], "button": 1}, {"frame": 401, "mouseup": [10, 10], "button": 1},
//     {"frame": 402, "mousemove": [20, 20]}, {"frame": 403, "cancel": [20, 20], "finger": 2},
//     {"at": 7.0, "focus": false}, {"at": 9.0, "focus": true}   the window loses, then regains focus
//   ]}
// "at" is unscaled seconds since start; "frame" a frame number instead. An event starts
// at the first frame that reaches its time or number; events due in the same frame keep
// their file order. Positions are pixels of "screen" (default: the current screen) with
// the origin at the bottom-left, y up; they must lie on that screen. A drag presses at
// "from", moves once per frame along the line so that it reaches "to" after "seconds",
// and releases one frame later. Keys use the KeyCode names ("Escape", "A", "Alpha1",
// "UpArrow"), in any letter case.
//
// Positions of recordings and scripts are rescaled to the current screen size when they
// are played, so a session recorded on one window size plays on another.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputPlayback {
public:
    // Loads a recording or script. On failure logs an error naming the file and the
    // JSON path, keeps nothing and returns false.
    bool Load(const std::string& path);
    bool LoadText(std::string_view text, const std::string& fileName);
    const std::string& error() const { return error_; }
    // What the loaded recording's header says about the run it was made in.
    const RecordingHeader& header() const { return script_.header; }
    // The frame the recorded run ended at (its closing line), else the last frame with
    // events of a recording cut off; absent for scripts.
    std::optional<int64_t> endFrame() const;
    // Set when the recording's last line was cut off (a warning is logged at load).
    const std::string& cutOff() const { return script_.cutOff; }

    // Appends the events due at this frame (its number and unscaled time), in the
    // current screen's pixels.
    void EmitFrame(int64_t frame, double now, std::vector<InputEvent>& out);
    // Every event has been played.
    bool finished() const;

private:
    struct Running {
        size_t action = 0;
        double startTime = 0;
        bool arrived = false;  // a drag that reached its end releases next frame
    };
    void Take(InputScript&& script);
    void Start(size_t index, double now, std::vector<InputEvent>& out);
    bool Continue(Running& r, double now, std::vector<InputEvent>& out) const;
    bool FrameActionDue(int64_t frame) const;
    bool TimeActionDue(double now) const;
    InputEvent ToScreen(InputEvent e) const;

    InputScript script_;
    // Indices of the actions started by frame number and by time, each in start order.
    std::vector<size_t> byFrame_, byTime_;
    size_t nextByFrame_ = 0, nextByTime_ = 0;
    std::vector<Running> running_;
    std::string error_;
};

}  // namespace engine
