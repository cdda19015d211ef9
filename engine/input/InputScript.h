#pragma once
// Scheduled input read from a file: a recording made with --record, or a script written
// by hand. One loader reads both and tells them apart by content. The formats are
// described in InputPlayback.h and docs/input-scripts.md.

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ScriptActionKind {
    Event,  // one raw event
    Tap,    // a finger down, and up again one frame later
    Key,    // a key down, and up again one frame later
    Drag,   // a finger down, one move per frame along a line, then up
};

struct ScriptAction {
    ScriptActionKind kind = ScriptActionKind::Event;
    // When it starts: at a frame number, or at a time in unscaled seconds.
    bool byFrame = false;
    int64_t frame = 0;
    double at = 0;
    // Event: the event. Tap and drag: the finger's press. Key: the key's press.
    InputEvent event;
    Vector2 to{0.f, 0.f};  // drag: where the finger ends
    float seconds = 0;     // drag: how long the finger travels
};

// What a recording's header says about the run it was made in (absent in older
// recordings and in scripts): a replay matches the run only with the same frame rate,
// random seed, data and start scene.
struct RecordingHeader {
    bool recording = false;
    int line = 0;  // the header's line in the file
    std::optional<int> fps;
    std::optional<uint32_t> seed;
    std::string data;   // the data folder's version ("" when not written)
    std::string scene;  // the start scene as the command line gave it ("" for the project's)
};

struct InputScript {
    // The screen the positions were written for, in pixels.
    Vector2 screen{0.f, 0.f};
    RecordingHeader header;
    // A recording's closing line {"end": N}: the recorded run ended after frame N.
    std::optional<int64_t> endFrame;
    // The frame of a recording's last line of events (0 when none).
    int64_t lastFrame = 0;
    // A recording whose last line was cut off mid-write (a killed run): the frames
    // before it play, and this says so ("rec.jsonl: line 90: cut off ...").
    std::string cutOff;
    // In file order.
    std::vector<ScriptAction> actions;
};

// On failure returns false and sets `error` to a message naming the file and the place
// ("input.json: /events/3/drag/from: expected [x, y]").
bool ParseInputScript(std::string_view text, const std::string& fileName, InputScript& out,
                      std::string& error);
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error);

}  // namespace engine
