/*
 * Collects raw events from SDL, direct calls and playback, and once per frame feeds them to the
 * InputState that Input reads. PollInput adds played events, records the queue, moves focus
 * changes out to the application events, then applies held-over events before new ones. Events the
 * state refuses are carried to the next frame. Application events travel apart from input, through
 * TakeAppEvents.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayback.h"
#include "engine/input/InputRecorder.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr size_t kExpectedEventsPerFrame = 64;
InputSystem* newest = nullptr;

}  // namespace

InputSystem* InputSystem::current() {
    return newest;
}

InputSystem::InputSystem() {
    queued_.reserve(kExpectedEventsPerFrame);
    waiting_.reserve(kExpectedEventsPerFrame);
    nextWaiting_.reserve(kExpectedEventsPerFrame);
    Input::SetSource(&state_);
    newest = this;
}

// Input and the newest pointer are cleared only if they still refer to this system, so destroying
// an older one leaves a newer one in place. An older system is not reinstated.
InputSystem::~InputSystem() {
    if (Input::source() == &state_) Input::SetSource(nullptr);
    if (newest == this) newest = nullptr;
}

void InputSystem::PollInput() {
    const int64_t frame = Time::frameCount();
    const double now = Time::unscaledTime();
    if (playback_) playback_->EmitFrame(frame, now, queued_);
    // Recording follows playback so that played events are recorded too, and precedes the focus
    // move, which takes events out of the queue.
    if (recorder_) recorder_->RecordFrame(frame, queued_);
    MoveFocusToAppEvents();

    state_.BeginFrame(now);
    nextWaiting_.clear();
    // Held-over events are older, so they go first; any refused again block their channels for the
    // queued ones.
    state_.Apply(waiting_, nextWaiting_);
    state_.Apply(queued_, nextWaiting_);
    state_.EndFrame(Time::unscaledDeltaTime());
    // Swapping reuses both buffers; the old list is cleared at the next poll.
    waiting_.swap(nextWaiting_);
    queued_.clear();
}

void InputSystem::FeedSdlEvent(const SDL_Event& event) {
    const SdlTranslation t = sdl_.Translate(event);
    switch (t.kind) {
        case SdlTranslation::Kind::Input:
            return Enqueue(t.input);
        case SdlTranslation::Kind::App:
            // Window focus changes bypass queued_, so RecordFrame would not see them.
            if (recorder_ && (t.app == AppEvent::FocusGained || t.app == AppEvent::FocusLost))
                recorder_->RecordFocus(Time::frameCount(), t.app == AppEvent::FocusGained);
            return appEvents_.push_back(t.app);
        case SdlTranslation::Kind::Quit:
            quitRequested_ = true;
            return;
        case SdlTranslation::Kind::None:
            return;
    }
}

void InputSystem::PlayStartEvents() {
    if (!playback_ || !playback_->header().recording || Time::frameCount() != 0) return;
    // No time has passed: only the lines of frame 0 are due.
    playback_->EmitFrame(0, -1.0, queued_);
    // Only focus changes leave now; other frame 0 events stay queued for the first PollInput.
    MoveFocusToAppEvents();
}

void InputSystem::MoveFocusToAppEvents() {
    std::erase_if(queued_, [this](const InputEvent& e) {
        if (!e.isFocus()) return false;
        appEvents_.push_back(e.kind == InputEventKind::FocusGained ? AppEvent::FocusGained
                                                                   : AppEvent::FocusLost);
        return true;
    });
}

std::span<const AppEvent> InputSystem::TakeAppEvents() {
    // The returned span views takenAppEvents_, while new events go to appEvents_, so a caller may
    // cause more events while looping over it.
    takenAppEvents_.swap(appEvents_);
    appEvents_.clear();
    return takenAppEvents_;
}

void InputSystem::PointerDown(int fingerId, Vector2 p) {
    Enqueue(InputEvent::Pointer(InputEventKind::PointerDown, fingerId, p));
}
void InputSystem::PointerMove(int fingerId, Vector2 p) {
    Enqueue(InputEvent::Pointer(InputEventKind::PointerMove, fingerId, p));
}
void InputSystem::PointerUp(int fingerId, Vector2 p) {
    Enqueue(InputEvent::Pointer(InputEventKind::PointerUp, fingerId, p));
}
void InputSystem::PointerCancel(int fingerId, Vector2 p) {
    Enqueue(InputEvent::Pointer(InputEventKind::PointerCancel, fingerId, p));
}
void InputSystem::MouseButtonDown(int button, Vector2 p) {
    Enqueue(InputEvent::Mouse(InputEventKind::MouseDown, button, p));
}
void InputSystem::MouseButtonUp(int button, Vector2 p) {
    Enqueue(InputEvent::Mouse(InputEventKind::MouseUp, button, p));
}
void InputSystem::MouseMove(Vector2 p) {
    Enqueue(InputEvent::Mouse(InputEventKind::MouseMove, 0, p));
}
void InputSystem::KeyDown(KeyCode key) {
    Enqueue(InputEvent::Key(InputEventKind::KeyDown, key));
}
void InputSystem::KeyUp(KeyCode key) {
    Enqueue(InputEvent::Key(InputEventKind::KeyUp, key));
}

}  // namespace engine
