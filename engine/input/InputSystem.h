#pragma once
// The input system: collects raw events between frames and, at the input point of each
// frame, turns them into the frame's state that engine::Input answers from.
//
// The application pumps SDL and hands every event to FeedSdlEvent; tests and tools
// inject events directly. Window focus and background/foreground changes come out of
// TakeAppEvents (hand each to DeliverAppEvent), a quit request out of quitRequested().
//
//   engine::InputSystem input;
//   world.AddSystem(&input);
//   while (SDL_PollEvent(&e)) input.FeedSdlEvent(e);
//   for (engine::AppEvent a : input.TakeAppEvents()) engine::DeliverAppEvent(world, a);
//   if (input.quitRequested()) ...

#include "engine/core/World.h"
#include "engine/input/AppEvent.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/SdlInputTranslator.h"

#include <span>
#include <vector>

union SDL_Event;

namespace engine {

class InputPlayback;
class InputRecorder;

class InputSystem : public WorldSystem {
public:
    // The newest input system is the one engine::Input reads.
    InputSystem();
    // That newest one, or null: where game-side input sources (the autoplay pilot) put
    // the events of a finger of their own, as the window does.
    static InputSystem* current();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void PollInput() override;

    // Raw events, applied at the next frame's input point.
    void FeedSdlEvent(const SDL_Event& event);
    // Drawable pixels per window coordinate, for high-DPI windows.
    void SetWindowToPixelScale(float scale) { sdl_.SetWindowToPixelScale(scale); }
    void Enqueue(const InputEvent& event) { queued_.push_back(event); }
    void PointerDown(int fingerId, Vector2 screenPosition);
    void PointerMove(int fingerId, Vector2 screenPosition);
    void PointerUp(int fingerId, Vector2 screenPosition);
    void PointerCancel(int fingerId, Vector2 screenPosition);
    void MouseButtonDown(int button, Vector2 screenPosition);
    void MouseButtonUp(int button, Vector2 screenPosition);
    void MouseMove(Vector2 screenPosition);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    // Played events join the raw events of their frame; recorded are all raw events of
    // each frame. Neither is owned; pass null to stop.
    void SetPlayback(InputPlayback* playback) { playback_ = playback; }
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

    // Before the first frame: a played recording's focus changes from before the first
    // frame (a window gaining focus as it opens) join the application events, as they
    // did in the recorded run. The window's focus changes are recorded with the frame
    // after which they came.
    void PlayStartEvents();

    // The application events since the last call, oldest first; valid until the next call.
    std::span<const AppEvent> TakeAppEvents();
    bool quitRequested() const { return quitRequested_; }

    const InputState& state() const { return state_; }

private:
    // Played focus changes leave the input events for the application events, which
    // are delivered before the next frame.
    void MoveFocusToAppEvents();

    SdlInputTranslator sdl_;
    InputState state_;
    std::vector<InputEvent> queued_;   // raw events since the last frame
    std::vector<InputEvent> waiting_;  // events held over from the last frame
    std::vector<InputEvent> nextWaiting_;
    std::vector<AppEvent> appEvents_, takenAppEvents_;
    InputPlayback* playback_ = nullptr;
    InputRecorder* recorder_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace engine
