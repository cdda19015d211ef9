// Reading input scripts and recordings: what they schedule, and errors that name the
// file and the JSON path.

#include "engine/input/InputScript.h"
#include "support/TempDir.h"

#include "engine/core/Log.h"
#include "engine/input/InputPlayback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One text that must not load. No file of that name is opened: file is the name given to LoadText,
// which the message must begin with.
struct ErrorCase {
    const char* file;
    const char* text;
    // Matched as a prefix, so a message may go on, for example with the JSON library's own
    // explanation after the column.
    const char* error;
};

const ErrorCase kErrors[] = {
    {"input.json", R"({"events": [)", "input.json: malformed JSON: parse error at line 1, column 13"},
    {"input.json", R"([1, 2])", R"(input.json: expected an object with "events")"},
    {"input.json", R"({"screen": [540, 960]})", R"(input.json: expected "events")"},
    {"input.json", R"({"events": {}})", "input.json: /events: expected a list of events"},
    {"input.json", R"({"events": [], "speed": 2})", "input.json: /speed: unknown key"},
    {"input.json", R"({"screen": [0, 960], "events": []})",
     "input.json: /screen: expected [width, height] in pixels"},
    {"input.json", R"({"events": [{"at": 1, "drag": {"from": [1], "to": [2, 2], "seconds": 1}}]})",
     "input.json: /events/0/drag/from: expected [x, y]"},
    {"input.json", R"({"events": [{"at": 1, "drag": {"from": [1, 1], "to": [2, 2]}}]})",
     R"(input.json: /events/0/drag: expected "seconds": how long the drag takes)"},
    {"input.json", R"({"events": [{"at": 0, "tap": [1, 1]}, {"at": 1, "jump": [1, 1]}]})",
     "input.json: /events/1/jump: unknown key"},
    {"input.json", R"({"events": [{"at": 0}]})",
     "input.json: /events/0: expected an event: down, move, up, cancel, tap, drag, mousedown"},
    {"input.json", R"({"events": [{"down": [1, 1]}]})",
     R"(input.json: /events/0: expected "at" (seconds) or "frame" (frame number))"},
    {"input.json", R"({"events": [{"at": 1, "frame": 2, "down": [1, 1]}]})",
     R"(input.json: /events/0: give "at" or "frame", not both)"},
    {"input.json", R"({"events": [{"at": -1, "down": [1, 1]}]})",
     "input.json: /events/0/at: expected seconds of 0 or more"},
    {"input.json", R"({"events": [{"frame": 1.5, "down": [1, 1]}]})",
     "input.json: /events/0/frame: expected a frame number of 0 or more"},
    {"input.json", R"({"events": [{"at": 0, "down": [1, 1], "up": [1, 1]}]})",
     "input.json: /events/0: more than one event (down, up)"},
    {"input.json", R"({"events": [{"at": 0, "key": "Hyper"}]})",
     "input.json: /events/0/key: unknown key 'Hyper'"},
    {"input.json", R"({"events": [{"at": 0, "keyup": 3}]})",
     R"(input.json: /events/0/keyup: expected a key name such as "Escape" or "A")"},
    {"input.json", R"({"events": [{"at": 0, "focus": "lost"}]})",
     "input.json: /events/0/focus: expected true (focus gained) or false (focus lost)"},
    {"input.json", R"({"events": [{"at": 0, "keydown": "A", "finger": 1}]})",
     R"(input.json: /events/0/finger: not used by "keydown")"},
    {"input.json", R"({"events": [{"at": 0, "mousedown": [1, 1], "button": 3}]})",
     "input.json: /events/0/button: expected a mouse button: 0 (left), 1 (right) or 2 (middle)"},
    {"input.json", R"({"events": [{"at": 0, "tap": [1, 1], "finger": -1}]})",
     "input.json: /events/0/finger: expected a finger number from 0 to 1000"},
    {"input.json", R"({"screen": [100, 100], "events": [{"at": 0, "tap": [150, 50]}]})",
     "input.json: /events/0/tap: [150,50] is outside the 100x100 screen"},
    {"rec.jsonl",
     "{\"recording\": 1, \"screen\": [540, 960]}\n\n{\"frame\": 2, \"events\": [{\"down\": \"x\"}]}\n",
     "rec.jsonl: line 3: /events/0/down: expected [x, y]"},
    {"rec.jsonl",
     "{\"recording\": 1, \"screen\": [540, 960]}\n{\"frame\": 2, \"events\": []}\n{\"frame\": 3,\n",
     "rec.jsonl: line 3: malformed JSON: parse error at line 1, column 13"},
    {"rec.jsonl", "{\"recording\": 2, \"screen\": [540, 960]}\n",
     "rec.jsonl: line 1: /recording: expected format 1"},
    {"rec.jsonl", "{\"recording\": 1, \"screen\": [540, 960]}\n{\"events\": []}\n",
     R"(rec.jsonl: line 2: expected "frame")"},
    {"rec.jsonl",
     "{\"recording\": 1, \"screen\": [540, 960]}\n{\"frame\": 2, \"events\": [{\"at\": 1, \"up\": [1, "
     "1]}]}\n",
     "rec.jsonl: line 2: /events/0/at: unknown key"},
    {"rec.jsonl",
     "{\"recording\": 1, \"screen\": [540, 960]}\n{\"frame\": 5, \"events\": []}\n{\"frame\": 3, "
     "\"events\": []}\n",
     "rec.jsonl: line 3: /frame: frame 3 does not come after frame 5 of the line before"},
    {"rec.jsonl",
     "{\"recording\": 1, \"screen\": [540, 960]}\n{\"frame\": 5, \"events\": []}\n{\"frame\": 5, "
     "\"events\": []}\n",
     "rec.jsonl: line 3: /frame: frame 5 does not come after frame 5 of the line before"},
};

}  // namespace

TEST(InputScriptTest, ErrorsNameTheFileAndTheJsonPath) {
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE(c.text);
        InputPlayback playback;
        // Made anew for each case, so a message from an earlier case cannot satisfy the check.
        LogCapture log;
        EXPECT_FALSE(playback.LoadText(c.text, c.file));
        EXPECT_TRUE(playback.error().starts_with(c.error)) << playback.error();
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        // A loop that waits for finished() therefore ends after a failed load too.
        EXPECT_TRUE(playback.finished()) << "a failed load plays nothing";
    }
}

TEST(InputScriptTest, ScriptActionsKeepTheirTimingAndValues) {
    InputScript s;
    std::string error;
    // Calls the parser itself, with no world or playback, so the values below are as stored:
    // positions stay in script pixels and times are not yet turned into frames.
    ASSERT_TRUE(ParseInputScript(R"({"screen": [540, 960], "events": [
        {"at": 0.5, "down": [270, 300]},
        {"frame": 7, "up": [280, 320], "finger": 2},
        {"at": 2, "tap": [100, 100], "finger": 1},
        {"at": 3, "drag": {"from": [270, 200], "to": [400, 600], "seconds": 2.0, "finger": 3}},
        {"at": 5, "key": "escape"},
        {"at": 6, "mouseup": [5, 6], "button": 1}
    ]})",
                                 "input.json", s, error))
        << error;
    EXPECT_EQ(s.screen, Vector2(540, 960));
    // Taps, drags and keys stay one action each; their later moves and releases are not entries
    // here. Fatal, because the lines below index up to 5.
    ASSERT_EQ(s.actions.size(), 6u);
    const ScriptAction& down = s.actions[0];
    // byFrame tells which of at and frame holds the time; a script event gives one of them, never
    // both.
    EXPECT_FALSE(down.byFrame);
    EXPECT_DOUBLE_EQ(down.at, 0.5);
    // No "finger" in the script means finger 0.
    EXPECT_EQ(down.event, InputEvent::Pointer(InputEventKind::PointerDown, 0, {270, 300}));
    const ScriptAction& up = s.actions[1];
    EXPECT_TRUE(up.byFrame);
    EXPECT_EQ(up.frame, 7);
    EXPECT_EQ(up.event, InputEvent::Pointer(InputEventKind::PointerUp, 2, {280, 320}));
    EXPECT_EQ(s.actions[2].kind, ScriptActionKind::Tap);
    // The stored event is the press that opens the tap; kind is what marks it as a tap.
    EXPECT_EQ(s.actions[2].event, InputEvent::Pointer(InputEventKind::PointerDown, 1, {100, 100}));
    const ScriptAction& drag = s.actions[3];
    EXPECT_EQ(drag.kind, ScriptActionKind::Drag);
    // A drag keeps its start in the press event and its end and length in to and seconds.
    EXPECT_EQ(drag.event, InputEvent::Pointer(InputEventKind::PointerDown, 3, {270, 200}));
    EXPECT_EQ(drag.to, Vector2(400, 600));
    EXPECT_FLOAT_EQ(drag.seconds, 2.f);
    EXPECT_EQ(s.actions[4].kind, ScriptActionKind::Key);
    EXPECT_EQ(s.actions[4].event, InputEvent::Key(InputEventKind::KeyDown, KeyCode::Escape))
        << "names ignore case";
    // The second argument here is the button, 1, where the pointer events have the finger.
    EXPECT_EQ(s.actions[5].event, InputEvent::Mouse(InputEventKind::MouseUp, 1, {5, 6}));
}

TEST(InputScriptTest, FilesThatCannotBeReadAreNamed) {
    const test::TempDir dir;
    const std::string missing = dir.File("no-such-input.json");
    const std::string bad = dir.File("bad-input.json");
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Load reads it.
    std::ofstream(bad) << R"({"events": [{"at": 0, "tap": [1, 1]}, {"at": 1, "tap": "here"}]})";
    InputPlayback playback;
    LogCapture log;
    EXPECT_FALSE(playback.Load(missing));
    EXPECT_EQ(playback.error(), missing + ": cannot open the file");
    // The same playback loads again; error() must then hold the new message, not the earlier one.
    EXPECT_FALSE(playback.Load(bad));
    // The first tap is valid, so the path names index 1.
    EXPECT_EQ(playback.error(), bad + ": /events/1/tap: expected [x, y]");
    EXPECT_EQ(log.Count(bad), 1);
}

// How a recording ends: at its closing {"end": N} line, or, when the file was cut off in
// the middle of a line or at a line's end before that line, after its last whole frame,
// saying where; a recording of the older format (no frame rate, no closing line) has no
// end of its own.
TEST(InputScriptTest, ARecordingEndsAtItsEndLineOrAfterItsLastWholeFrame) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<int64_t> endFrame;  // what playback ends after
        std::string cutOff;               // the warning, "" for none
    };
    // The "fps" key sets this apart from the older header below, which has no closing line to
    // miss.
    const std::string header = R"({"recording":1,"screen":[540,960],"fps":60,"seed":7})"
                               "\n";
    const std::string frames = R"({"events":[{"down":[270.0,300.0],"finger":0}],"frame":12})"
                               "\n"
                               R"({"events":[{"finger":0,"up":[270.0,300.0]}],"frame":30})"
                               "\n";
    const std::vector<Case> cases = {
        {"whole",
         header + frames +
             R"({"end":90})"
             "\n",
         90, ""},
        {"cut in its last line", header + frames + R"({"events":[{"down":[1)", 30,
         "rec.jsonl: line 4: cut off; playback ends after frame 30"},
        {"cut in the closing line", header + frames + R"({"end":9)", 30,
         "rec.jsonl: line 4: cut off; playback ends after frame 30"},
        {"cut at a line's end", header + frames, 30,
         "rec.jsonl: line 3: no closing {\"end\": N} line, cut off; playback ends after frame 30"},
        {"older format",
         std::string(R"({"recording":1,"screen":[540,960]})"
                     "\n") +
             frames,
         std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputScript s;
        std::string error;
        // The parse still succeeds for a cut-off text and says so in cutOff.
        ASSERT_TRUE(ParseInputScript(c.text, "rec.jsonl", s, error)) << error;
        EXPECT_EQ(s.cutOff, c.cutOff);
        InputPlayback playback;
        // Created after the direct parse above, so the count below covers LoadText alone.
        LogCapture log;
        ASSERT_TRUE(playback.LoadText(c.text, "rec.jsonl"));
        EXPECT_EQ(playback.endFrame(), c.endFrame);
        EXPECT_EQ(log.Count("cut off"), c.cutOff.empty() ? 0 : 1);
    }
}
