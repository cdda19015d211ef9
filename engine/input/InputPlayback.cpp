/*
 * Turns a loaded script into per-frame input events. Loading sorts the actions into two queues of
 * indices, one by frame number and one by time, and EmitFrame takes from the heads of both as they
 * fall due. A tap, key or drag then stays in the running list, which supplies its later events on
 * the following frames. EmitFrame changes this state, so it has to be called once per frame, with
 * frame and time not going back.
 */
#include "engine/input/InputPlayback.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times add up float deltas; an event at 0.5 s must not slip a frame for lack of
// a last bit.
constexpr double kTimeTolerance = 1e-4;
constexpr size_t kExpectedRunning = 8;

}  // namespace

bool InputPlayback::Load(const std::string& path) {
    InputScript script;
    if (!LoadInputScript(path, script, error_)) {
        Log::Error("{}", error_);
        // Replaces whatever was loaded before, so a failed load leaves nothing to play.
        Take(InputScript{});
        return false;
    }
    Log::Info("Playing input from {} ({} events)", path, script.actions.size());
    // The warning has to be logged before the script is moved from below.
    if (!script.cutOff.empty()) Log::Warning("{}", script.cutOff);
    Take(std::move(script));
    return true;
}

bool InputPlayback::LoadText(std::string_view text, const std::string& fileName) {
    InputScript script;
    if (!ParseInputScript(text, fileName, script, error_)) {
        Log::Error("{}", error_);
        Take(InputScript{});
        return false;
    }
    if (!script.cutOff.empty()) Log::Warning("{}", script.cutOff);
    Take(std::move(script));
    return true;
}

void InputPlayback::Take(InputScript&& script) {
    script_ = std::move(script);
    byFrame_.clear();
    byTime_.clear();
    for (size_t i = 0; i < script_.actions.size(); ++i)
        (script_.actions[i].byFrame ? byFrame_ : byTime_).push_back(i);
    const auto& actions = script_.actions;
    // Stable sorting keeps file order among equal frames or times. The entries are indices into
    // the actions, so comparing two of them later compares their places in the file.
    std::ranges::stable_sort(byFrame_, {}, [&](size_t i) { return actions[i].frame; });
    std::ranges::stable_sort(byTime_, {}, [&](size_t i) { return actions[i].at; });
    nextByFrame_ = nextByTime_ = 0;
    running_.clear();
    running_.reserve(kExpectedRunning);
}

std::optional<int64_t> InputPlayback::endFrame() const {
    if (script_.endFrame) return script_.endFrame;
    if (script_.header.recording && !script_.cutOff.empty()) return script_.lastFrame;
    return std::nullopt;
}

bool InputPlayback::finished() const {
    return nextByFrame_ == byFrame_.size() && nextByTime_ == byTime_.size() && running_.empty();
}

InputEvent InputPlayback::ToScreen(InputEvent e) const {
    if (!e.hasPosition()) return e;
    // Recorded at a width of 540 and played at 1080, x = 270 becomes 540.
    const Vector2 scale{static_cast<float>(Screen::width()) / script_.screen.x,
                        static_cast<float>(Screen::height()) / script_.screen.y};
    e.position *= scale;
    return e;
}

bool InputPlayback::FrameActionDue(int64_t frame) const {
    // The <= lets an action whose frame number was skipped start at the next frame played.
    return nextByFrame_ < byFrame_.size() && script_.actions[byFrame_[nextByFrame_]].frame <= frame;
}

bool InputPlayback::TimeActionDue(double now) const {
    return nextByTime_ < byTime_.size() && script_.actions[byTime_[nextByTime_]].at <= now + kTimeTolerance;
}

void InputPlayback::EmitFrame(int64_t frame, double now, std::vector<InputEvent>& out) {
    // What began in earlier frames goes on first, then what starts now, in file order.
    size_t kept = 0;
    // Continue may set r.arrived, so it must run before the entry is copied down over the finished
    // ones.
    for (Running& r : running_)
        if (!Continue(r, now, out)) running_[kept++] = r;
    running_.resize(kept);
    for (;;) {
        const bool frameDue = FrameActionDue(frame);
        const bool timeDue = TimeActionDue(now);
        if (!frameDue && !timeDue) return;
        // With both queues due, the head that stands earlier in the file goes first.
        const bool frameFirst = frameDue && (!timeDue || byFrame_[nextByFrame_] < byTime_[nextByTime_]);
        Start(frameFirst ? byFrame_[nextByFrame_++] : byTime_[nextByTime_++], now, out);
    }
}

void InputPlayback::Start(size_t index, double now, std::vector<InputEvent>& out) {
    const ScriptAction& a = script_.actions[index];
    out.push_back(ToScreen(a.event));
    // An action started now is not continued until the next call, which puts a tap's press and
    // release in different frames.
    if (a.kind != ScriptActionKind::Event) running_.push_back({.action = index, .startTime = now});
}

// Emits the action's event of this frame; true when the action is over.
bool InputPlayback::Continue(Running& r, double now, std::vector<InputEvent>& out) const {
    const ScriptAction& a = script_.actions[r.action];
    switch (a.kind) {
        case ScriptActionKind::Key:
            out.push_back(InputEvent::Key(InputEventKind::KeyUp, a.event.key));
            return true;
        case ScriptActionKind::Tap:
            out.push_back(
                ToScreen(InputEvent::Pointer(InputEventKind::PointerUp, a.event.id, a.event.position)));
            return true;
        case ScriptActionKind::Drag:
            break;
        case ScriptActionKind::Event:
            return true;
    }
    if (r.arrived) {
        out.push_back(ToScreen(InputEvent::Pointer(InputEventKind::PointerUp, a.event.id, a.to)));
        return true;
    }
    // A drag from x = 270 to 400 over 2 seconds has progress 0.5 one second after its start and
    // moves to x = 335. Zero seconds counts as complete, so the move to the end comes one frame
    // after the press.
    const double progress = a.seconds > 0 ? (now - r.startTime) / a.seconds : 1.0;
    const float f = progress + kTimeTolerance >= 1.0 ? 1.f : static_cast<float>(progress);
    const Vector2 p = f >= 1.f ? a.to : a.event.position + (a.to - a.event.position) * f;
    out.push_back(ToScreen(InputEvent::Pointer(InputEventKind::PointerMove, a.event.id, p)));
    r.arrived = f >= 1.f;
    return false;
}

}  // namespace engine
