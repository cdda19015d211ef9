/*
 * Parses input files into a list of ScriptAction, accepting two formats: a recording with one JSON
 * value per line, or a script that is a single JSON document. ParseInputScript chooses the parser
 * by the first line that is not blank, and both parsers pass each event object to an ActionReader
 * built with the file's screen size. The checks report problems by throwing ScriptError, which the
 * two parsers catch and turn into a text naming the file and the place. The screen must be read
 * before the events, because a script's positions are checked against it.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Screen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::json;

// A problem at a JSON path; turned into the file's error message by the loader.
struct ScriptError {
    // Slash-separated place in the document, such as "/events/3/at".
    std::string path;
    std::string message;
};

// Unwinds to the catch in ParseRecording or ParseScript. ScriptError does not derive from
// std::exception, so other callers would need a handler for it.
[[noreturn]] void Fail(const std::string& path, std::string message) {
    throw ScriptError{path, std::move(message)};
}

// Paths grow step by step: "/events" with index 3 gives "/events/3", and adding "at" gives
// "/events/3/at".
std::string Child(const std::string& path, std::string_view key) {
    return fmt::format("{}/{}", path, key);
}
std::string Child(const std::string& path, size_t index) {
    return fmt::format("{}/{}", path, index);
}

// The parse error without the library's "[json.exception...]" prefix.
std::string ParseMessage(const Json::parse_error& e) {
    const std::string what = e.what();
    const size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

bool IsFiniteNumber(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

bool IsPointerKind(InputEventKind k) {
    return k == InputEventKind::PointerDown || k == InputEventKind::PointerMove ||
           k == InputEventKind::PointerUp || k == InputEventKind::PointerCancel;
}

// Reads the events of a script or a recording line. Scripts are checked more strictly
// (every position on the screen) because people write them by hand.
class ActionReader {
public:
    ActionReader(Vector2 screen, bool script) : screen_(screen), script_(script) {}

    ScriptAction Read(const Json& j, const std::string& path) const;

private:
    // What Split found in one event object. The pointers refer into the parsed JSON, so they are
    // valid only while that document lives; null means the key is absent.
    struct Parts {
        std::string action;
        const Json* value = nullptr;
        const Json* finger = nullptr;
        const Json* button = nullptr;
        const Json* at = nullptr;
        const Json* frame = nullptr;
    };
    Parts Split(const Json& j, const std::string& path) const;
    void ReadTiming(const Parts& parts, const std::string& path, ScriptAction& a) const;
    void ReadDrag(const Json& j, const std::string& path, ScriptAction& a) const;
    Vector2 Position(const Json& j, const std::string& path) const;
    static int Finger(const Json* j, const std::string& path);
    static int Button(const Json* j, const std::string& path);
    static KeyCode Key(const Json& j, const std::string& path);

    Vector2 screen_;
    // True for a script, whose events carry their own timing and must lie on the screen; false for
    // a recording, where the line gives the frame.
    bool script_;
};

bool IsActionName(std::string_view name) {
    // InputEventKindFromName does not know tap, key and drag, because they are no raw events:
    // playback expands each into several.
    return name == "tap" || name == "key" || name == "drag" || InputEventKindFromName(name).has_value();
}

ActionReader::Parts ActionReader::Split(const Json& j, const std::string& path) const {
    if (!j.is_object()) Fail(path, "expected an event object");
    Parts parts;
    for (const auto& [key, value] : j.items()) {
        // Exactly one action name is allowed per object, so one that holds both "down" and "up" is
        // refused.
        if (IsActionName(key)) {
            if (!parts.action.empty())
                Fail(path, fmt::format("more than one event ({}, {})", parts.action, key));
            parts.action = key;
            parts.value = &value;
        } else if (key == "finger") {
            parts.finger = &value;
        } else if (key == "button") {
            parts.button = &value;
        } else if (script_ && key == "at") {
            parts.at = &value;
        } else if (script_ && key == "frame") {
            parts.frame = &value;
        } else {
            // In a recording "at" and "frame" end up here too, since its lines carry the frame.
            Fail(Child(path, key), "unknown key");
        }
    }
    if (parts.action.empty()) {
        Fail(path,
             "expected an event: down, move, up, cancel, tap, drag, mousedown, mouseup, mousemove, key, "
             "keydown, keyup or focus");
    }
    return parts;
}

// A script event needs exactly one of "at" and "frame". For a recording this does nothing, and
// ReadRecordingLine fills in the frame afterwards.
void ActionReader::ReadTiming(const Parts& parts, const std::string& path, ScriptAction& a) const {
    if (!script_) return;
    if (parts.at && parts.frame) Fail(path, "give \"at\" or \"frame\", not both");
    if (parts.at) {
        if (!IsFiniteNumber(*parts.at) || parts.at->get<double>() < 0) {
            Fail(Child(path, "at"), "expected seconds of 0 or more");
        }
        a.at = parts.at->get<double>();
        return;
    }
    if (!parts.frame) Fail(path, "expected \"at\" (seconds) or \"frame\" (frame number)");
    // An unsigned value too large for int64_t turns negative in the conversion and is refused by
    // the same test.
    if (!parts.frame->is_number_integer() || parts.frame->get<int64_t>() < 0) {
        Fail(Child(path, "frame"), "expected a frame number of 0 or more");
    }
    a.byFrame = true;
    a.frame = parts.frame->get<int64_t>();
}

Vector2 ActionReader::Position(const Json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 2 || !IsFiniteNumber(j[0]) || !IsFiniteNumber(j[1])) {
        Fail(path, "expected [x, y]");
    }
    const Vector2 p{j[0].get<float>(), j[1].get<float>()};
    // Both edges count as on the screen: with a width of 540, x = 540 passes and 540.5 does not.
    const bool onScreen = p.x >= 0 && p.y >= 0 && p.x <= screen_.x && p.y <= screen_.y;
    // A recording may hold positions off the screen, which are taken as they are.
    if (script_ && !onScreen)
        Fail(path, fmt::format("{} is outside the {}x{} screen", j.dump(), screen_.x, screen_.y));
    return p;
}

// The path is that of the object holding "finger"; the key is added here for the message. A
// missing finger means 0.
int ActionReader::Finger(const Json* j, const std::string& path) {
    if (!j) return 0;
    if (!j->is_number_integer() || j->get<int64_t>() < 0 || j->get<int64_t>() > 1000) {
        Fail(Child(path, "finger"), "expected a finger number from 0 to 1000");
    }
    return j->get<int>();
}

int ActionReader::Button(const Json* j, const std::string& path) {
    if (!j) return 0;
    if (!j->is_number_integer() || j->get<int64_t>() < 0 || j->get<int64_t>() > 2) {
        Fail(Child(path, "button"), "expected a mouse button: 0 (left), 1 (right) or 2 (middle)");
    }
    return j->get<int>();
}

KeyCode ActionReader::Key(const Json& j, const std::string& path) {
    if (!j.is_string()) Fail(path, "expected a key name such as \"Escape\" or \"A\"");
    const std::optional<KeyCode> key = KeyCodeFromName(j.get<std::string>());
    // A name that maps to KeyCode::None is refused like an unknown one.
    if (!key || *key == KeyCode::None) Fail(path, fmt::format("unknown key '{}'", j.get<std::string>()));
    return *key;
}

void ActionReader::ReadDrag(const Json& j, const std::string& path, ScriptAction& a) const {
    if (!j.is_object()) Fail(path, "expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}");
    for (const auto& [key, value] : j.items())
        if (key != "from" && key != "to" && key != "seconds" && key != "finger")
            Fail(Child(path, key), "unknown key");
    if (!j.contains("from")) Fail(path, "expected \"from\": [x, y]");
    if (!j.contains("to")) Fail(path, "expected \"to\": [x, y]");
    if (!j.contains("seconds")) Fail(path, "expected \"seconds\": how long the drag takes");
    const Json& seconds = j["seconds"];
    if (!IsFiniteNumber(seconds) || seconds.get<double>() < 0) {
        Fail(Child(path, "seconds"), "expected seconds of 0 or more");
    }
    // A drag's finger is given inside the drag object; beside it, Read refuses the key.
    const int finger = j.contains("finger") ? Finger(&j["finger"], path) : 0;
    a.kind = ScriptActionKind::Drag;
    // Only the press is stored as an event; InputPlayback makes the moves and the release from
    // a.to and a.seconds.
    a.event =
        InputEvent::Pointer(InputEventKind::PointerDown, finger, Position(j["from"], Child(path, "from")));
    a.to = Position(j["to"], Child(path, "to"));
    a.seconds = seconds.get<float>();
}

// Splits the object into its parts, reads the timing, refuses a finger or button the action has no
// use for, then builds the event from the value.
ScriptAction ActionReader::Read(const Json& j, const std::string& path) const {
    const Parts parts = Split(j, path);
    ScriptAction a;
    ReadTiming(parts, path, a);
    const std::string valuePath = Child(path, parts.action);
    // Empty for tap, key and drag, so the branches for these three must come before the ones that
    // dereference kind.
    const std::optional<InputEventKind> kind = InputEventKindFromName(parts.action);
    const bool takesFinger = parts.action == "tap" || (kind && IsPointerKind(*kind));
    const bool takesButton = kind == InputEventKind::MouseDown || kind == InputEventKind::MouseUp;
    if (parts.finger && !takesFinger)
        Fail(Child(path, "finger"), fmt::format("not used by \"{}\"", parts.action));
    if (parts.button && !takesButton)
        Fail(Child(path, "button"), fmt::format("not used by \"{}\"", parts.action));

    if (parts.action == "drag") {
        ReadDrag(*parts.value, valuePath, a);
    } else if (parts.action == "tap") {
        a.kind = ScriptActionKind::Tap;
        a.event = InputEvent::Pointer(InputEventKind::PointerDown, Finger(parts.finger, path),
                                      Position(*parts.value, valuePath));
    } else if (parts.action == "key") {
        a.kind = ScriptActionKind::Key;
        a.event = InputEvent::Key(InputEventKind::KeyDown, Key(*parts.value, valuePath));
    } else if (*kind == InputEventKind::FocusLost || *kind == InputEventKind::FocusGained) {
        if (!parts.value->is_boolean()) Fail(valuePath, "expected true (focus gained) or false (focus lost)");
        // The name "focus" looks up as FocusLost either way; the boolean alone decides which event
        // results.
        a.event = InputEvent::Focus(parts.value->get<bool>());
    } else if (*kind == InputEventKind::KeyDown || *kind == InputEventKind::KeyUp) {
        a.event = InputEvent::Key(*kind, Key(*parts.value, valuePath));
    } else if (takesButton || *kind == InputEventKind::MouseMove) {
        // For mousemove parts.button is null by now, so its button becomes 0.
        a.event = InputEvent::Mouse(*kind, Button(parts.button, path), Position(*parts.value, valuePath));
    } else {
        a.event = InputEvent::Pointer(*kind, Finger(parts.finger, path), Position(*parts.value, valuePath));
    }
    return a;
}

// Both sides must be above 0 because playback divides by them when it rescales positions.
Vector2 ReadScreen(const Json& j, const std::string& path) {
    const bool ok = j.is_array() && j.size() == 2 && IsFiniteNumber(j[0]) && IsFiniteNumber(j[1]) &&
                    j[0].get<double>() > 0 && j[1].get<double>() > 0;
    if (!ok) Fail(path, "expected [width, height] in pixels");
    return {j[0].get<float>(), j[1].get<float>()};
}

// The result refers into j, so j must outlive it. A value that is not an object contains no key
// and fails here too.
const Json& Member(const Json& j, const std::string& path, const char* key) {
    if (!j.contains(key)) Fail(path, fmt::format("expected \"{}\"", key));
    return j[key];
}

// Makes a misspelt key an error instead of silently ignoring it.
void CheckKeys(const Json& j, const std::string& path, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : j.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Fail(Child(path, key), "unknown key");
}

// {"screen": [w, h], "events": [ {...}, ... ]}
void ReadScriptDocument(const Json& doc, InputScript& out) {
    if (!doc.is_object()) Fail("", "expected an object with \"events\"");
    CheckKeys(doc, "", {"screen", "events"});
    // Read before the events, whose positions are checked against it.
    out.screen = doc.contains("screen")
                     ? ReadScreen(doc["screen"], "/screen")
                     : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Json& events = Member(doc, "", "events");
    if (!events.is_array()) Fail("/events", "expected a list of events");
    const ActionReader reader(out.screen, true);
    // Actions keep file order, and playback uses their index to order events that fall due
    // together.
    for (size_t i = 0; i < events.size(); ++i)
        out.actions.push_back(reader.Read(events[i], Child("/events", i)));
}

// {"frame": N, "events": [ {...}, ... ]}, N after the frame of the line before (-1 for
// the first line). Returns N.
int64_t ReadRecordingLine(const Json& line, int64_t previousFrame, const ActionReader& reader,
                          InputScript& out) {
    if (!line.is_object()) Fail("", "expected {\"frame\": N, \"events\": [...]}");
    CheckKeys(line, "", {"frame", "events"});
    const Json& frame = Member(line, "", "frame");
    if (!frame.is_number_integer() || frame.get<int64_t>() < 0)
        Fail("/frame", "expected a frame number of 0 or more");
    const int64_t number = frame.get<int64_t>();
    // The recorder writes one line per frame, in frame order: anything else was edited
    // or damaged, and would play its events out of order.
    if (number <= previousFrame)
        Fail("/frame",
             fmt::format("frame {} does not come after frame {} of the line before", number, previousFrame));
    const Json& events = Member(line, "", "events");
    if (!events.is_array()) Fail("/events", "expected a list of events");
    for (size_t i = 0; i < events.size(); ++i) {
        ScriptAction a = reader.Read(events[i], Child("/events", i));
        // The reader leaves the timing of recorded events alone; each event takes the number of
        // its line.
        a.byFrame = true;
        a.frame = number;
        out.actions.push_back(a);
    }
    // A line with an empty list is accepted and still moves the frame number on.
    return number;
}

std::string Describe(const std::string& fileName, const std::string& where, const ScriptError& e) {
    if (e.path.empty()) return fmt::format("{}: {}{}", fileName, where, e.message);
    return fmt::format("{}: {}{}: {}", fileName, where, e.path, e.message);
}

bool IsBlank(std::string_view line) {
    // The carriage return is included so that an empty line with a Windows line ending counts as
    // blank.
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A recording starts with the line {"recording": 1, "screen": [w, h]}.
bool LooksLikeRecording(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (IsBlank(line)) continue;
        // Parses without exceptions: broken JSON gives a discarded value, for which is_object() is
        // false. A script spread over several lines starts with an incomplete line such as "{" and
        // is told from a recording that way.
        const Json header = Json::parse(line, nullptr, false);
        return header.is_object() && header.contains("recording");
    }
    return false;
}

// {"end": N}: the recorded run ended after frame N, which no line of events comes after.
int64_t ReadEnd(const Json& line, int64_t lastFrame) {
    // Refuses an end before the last events: after a line for frame 120, 119 fails and 120 passes.
    // With no events read, lastFrame is -1 and the least value is 0.
    CheckKeys(line, "", {"end"});
    const Json& end = line["end"];
    if (!end.is_number_integer() || end.get<int64_t>() < std::max<int64_t>(lastFrame, 0))
        Fail("/end", fmt::format("expected the frame the run ended at, {} or later",
                                 std::max<int64_t>(lastFrame, 0)));
    return end.get<int64_t>();
}

// Stores the screen size in out and returns the rest. The frame rate, seed, data and scene are
// optional and keep their defaults when absent.
RecordingHeader ReadRecordingHeader(const Json& j, InputScript& out) {
    CheckKeys(j, "", {"recording", "screen", "fps", "seed", "data", "scene"});
    if (Member(j, "", "recording") != 1) Fail("/recording", "expected format 1");
    out.screen = ReadScreen(Member(j, "", "screen"), "/screen");
    RecordingHeader h;
    h.recording = true;
    if (j.contains("fps")) {
        const Json& fps = j["fps"];
        if (!fps.is_number_integer() || fps.get<int64_t>() < 1 || fps.get<int64_t>() > 1000)
            Fail("/fps", "expected frames per second from 1 to 1000");
        h.fps = fps.get<int>();
    }
    if (j.contains("seed")) {
        const Json& seed = j["seed"];
        // A negative number is stored as signed and fails the first test. Reading 64 bits lets
        // 4294967296 be seen as too large instead of wrapping to 0.
        if (!seed.is_number_unsigned() || seed.get<uint64_t>() > UINT32_MAX)
            Fail("/seed", "expected a seed from 0 to 4294967295");
        h.seed = seed.get<uint32_t>();
    }
    for (const char* key : {"data", "scene"}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_string()) Fail(Child("", key), "expected a text");
        (std::string_view(key) == "data" ? h.data : h.scene) = j[key].get<std::string>();
    }
    return h;
}

bool ParseRecording(std::string_view text, const std::string& fileName, InputScript& out,
                    std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    // Empty until the header line has been read, so it also tells the header from the lines after
    // it.
    std::optional<ActionReader> reader;
    // Starting at -1 lets the first line be frame 0.
    int64_t frame = -1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (IsBlank(line)) continue;
        const std::string where = fmt::format("line {}: ", lineNumber);
        try {
            const Json j = Json::parse(line);
            if (!reader) {
                out.header = ReadRecordingHeader(j, out);
                out.header.line = lineNumber;
                reader.emplace(out.screen, false);
                continue;
            }
            // Comes before the test for "end", so a second closing line is refused as well.
            if (out.endFrame) Fail("", "nothing may follow the closing {\"end\": N} line");
            if (j.is_object() && j.contains("end")) {
                out.endFrame = ReadEnd(j, frame);
                continue;
            }
            frame = ReadRecordingLine(j, frame, *reader, out);
            out.lastFrame = frame;
        } catch (const Json::parse_error& e) {
            // The recorder ends every line with a newline: a last line without one was
            // cut off as it was written, and what came before it is a whole recording.
            if (in.eof() && reader) {
                // eof() is set when getline reached the end of the text without finding a newline.
                // If the text stops inside the line after frame 12, the actions up to frame 12 are
                // kept and loading succeeds. Malformed JSON in a line that does end with a newline
                // is an error.
                out.cutOff = fmt::format("{}: {}cut off; playback ends after frame {}", fileName, where,
                                         std::max<int64_t>(frame, 0));
                return true;
            }
            error = fmt::format("{}: {}malformed JSON: {}", fileName, where, ParseMessage(e));
            return false;
        } catch (const ScriptError& e) {
            error = Describe(fileName, where, e);
            return false;
        }
    }
    // A recorder that notes the frame rate also closes its file with {"end": N}: without
    // that line the file was cut off at a line's end, and what it holds is whole.
    if (reader && out.header.fps && !out.endFrame)
        out.cutOff =
            fmt::format("{}: line {}: no closing {{\"end\": N}} line, cut off; playback ends after frame {}",
                        fileName, lineNumber, std::max<int64_t>(frame, 0));
    return true;
}

bool ParseScript(std::string_view text, const std::string& fileName, InputScript& out, std::string& error) {
    try {
        // A failure can leave out half filled; ParseInputScript then clears it.
        ReadScriptDocument(Json::parse(text), out);
        return true;
    } catch (const Json::parse_error& e) {
        error = fmt::format("{}: malformed JSON: {}", fileName, ParseMessage(e));
    } catch (const ScriptError& e) {
        error = Describe(fileName, "", e);
    }
    return false;
}

}  // namespace

bool ParseInputScript(std::string_view text, const std::string& fileName, InputScript& out,
                      std::string& error) {
    out = InputScript{};
    const bool ok = LooksLikeRecording(text) ? ParseRecording(text, fileName, out, error)
                                             : ParseScript(text, fileName, out, error);
    // Drops the actions read before the error, so the caller gets a whole script or an empty one.
    if (!ok) out = InputScript{};
    return ok;
}

bool LoadInputScript(const std::string& path, InputScript& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("{}: cannot open the file", path);
        return false;
    }
    std::ostringstream text;
    // An empty file gives no text, which ParseScript reports as malformed JSON.
    text << file.rdbuf();
    return ParseInputScript(text.str(), path, out, error);
}

}  // namespace engine
