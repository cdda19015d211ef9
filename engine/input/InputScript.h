#pragma once
// Scheduled input read from a file: a recording made with --record, or a script written
// by hand. One loader reads both and tells them apart by content. The formats are
// described in InputPlayback.h and docs/input-scripts.md.

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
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

struct InputScript {
    // The screen the positions were written for, in pixels.
    Vector2 screen{0.f, 0.f};
    // In file order.
    std::vector<ScriptAction> actions;
};

// On failure returns false and sets `error` to a message naming the file and the place
// ("input.json: /events/3/drag/from: expected [x, y]").
bool ParseInputScript(std::string_view text, const std::string& fileName, InputScript& out,
                      std::string& error);
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error);

}  // namespace engine
