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
            return {{name, e.kind == InputEventKind::FocusGained}};
        default:
            return {{name, {e.position.x, e.position.y}}, {"finger", e.id}};
    }
}

}  // namespace

bool InputRecorder::Open(const std::string& path) {
    path_ = path;
    file_.open(path, std::ios::out | std::ios::trunc);
    const Json header = {{"recording", 1}, {"screen", {Screen::width(), Screen::height()}}};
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

void InputRecorder::RecordFrame(int64_t frame, std::span<const InputEvent> events) {
    if (!file_.is_open() || events.empty()) return;
    Json list = Json::array();
    for (const InputEvent& e : events) list.push_back(ToJson(e));
    file_ << Json{{"frame", frame}, {"events", std::move(list)}}.dump() << '\n' << std::flush;
    if (file_) return;
    Log::Error("{}: writing the input recording failed; recording stops", path_);
    file_.close();
}

}  // namespace engine
