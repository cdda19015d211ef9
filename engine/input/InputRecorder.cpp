/*
 * Writes input events to a file of JSON lines, one line per frame that had events. Events gather
 * in a pending list that belongs to one frame number; input for another frame, or closing, turns
 * the list into a line and flushes it. Frame numbers passed in must not go back, because the
 * loader refuses a line whose frame does not come after the one before. A failed write closes the
 * file, after which the recording calls do nothing.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

Json ToJson(const InputEvent& e) {
    const char* name = InputEventKindName(e.kind);
    switch (e.kind) {
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            return {{name, KeyCodeName(e.key)}};
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            return {{name, {e.position.x, e.position.y}}, {"button", e.button}};
        case InputEventKind::MouseMove:
            return {{name, {e.position.x, e.position.y}}};
        case InputEventKind::FocusLost:
        case InputEventKind::FocusGained:
            // Both focus kinds share one name, so the boolean carries the difference.
            return {{name, e.kind == InputEventKind::FocusGained}};
        default:
            return {{name, {e.position.x, e.position.y}}, {"finger", e.id}};
    }
}

}  // namespace

InputRecorder::~InputRecorder() {
    // A file still open here gets no closing line; if its header has a frame rate, it then loads
    // as cut off.
    Close();
}

bool InputRecorder::Open(const std::string& path, const RecordingHeader& run) {
    // Comes before path_ changes, so that errors from the old file name the old path.
    Close();
    path_ = path;
    file_.open(path, std::ios::out | std::ios::trunc);
    Json header = {{"recording", 1}, {"screen", {Screen::width(), Screen::height()}}};
    if (run.fps) header["fps"] = *run.fps;
    if (run.seed) header["seed"] = *run.seed;
    if (!run.data.empty()) header["data"] = run.data;
    if (!run.scene.empty()) header["scene"] = run.scene;
    if (file_) file_ << header.dump() << '\n' << std::flush;
    // A file that opens but takes nothing (a full disk) fails here, before the run.
    if (!file_) {
        Log::Error("{}: cannot create the input recording", path);
        file_.close();
        return false;
    }
    Log::Info("Recording input to {}", path);
    return true;
}

void InputRecorder::Close(std::optional<int64_t> endFrame) {
    WritePending();
    if (!file_.is_open()) return;
    // The loader refuses an end before the last line of events: with frame 120 recorded last and
    // an endFrame of 119, 120 is written.
    if (endFrame) file_ << Json{{"end", std::max<int64_t>(*endFrame, pendingFrame_)}}.dump() << '\n';
    file_.close();
    if (endFrame && !file_) Log::Error("{}: writing the input recording failed", path_);
}

void InputRecorder::Add(int64_t frame, const InputEvent& e) {
    if (frame != pendingFrame_) {
        WritePending();
        pendingFrame_ = frame;
    }
    pending_.push_back(e);
}

void InputRecorder::RecordFrame(int64_t frame, std::span<const InputEvent> events) {
    if (!file_.is_open()) return;
    // Runs even when this frame has no events, so the earlier line does not wait for the next
    // input.
    if (frame != pendingFrame_) WritePending();
    for (const InputEvent& e : events) Add(frame, e);
}

void InputRecorder::RecordFocus(int64_t frame, bool gained) {
    if (file_.is_open()) Add(frame, InputEvent::Focus(gained));
}

void InputRecorder::WritePending() {
    if (pending_.empty() || !file_.is_open()) {
        pending_.clear();
        return;
    }
    Json list = Json::array();
    for (const InputEvent& e : pending_) list.push_back(ToJson(e));
    pending_.clear();
    file_ << Json{{"frame", pendingFrame_}, {"events", std::move(list)}}.dump() << '\n' << std::flush;
    if (file_) return;
    Log::Error("{}: writing the input recording failed; recording stops", path_);
    file_.close();
}

}  // namespace engine
