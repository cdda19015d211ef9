#pragma once
// Turns SDL's events into input events in screen pixels (origin bottom-left, y up) and
// application events. SDL reports mouse positions in window coordinates from the
// top-left; on a high-DPI display the drawable has more pixels than the window has
// coordinates, which the window-to-pixel scale accounts for. Fingers are reported
// normalised to the window. Screen pixels count from the play area's corner when the
// window is letterboxed (see engine::Screen). SDL's mouse events made up from touches and its touch events
// made up from the mouse are skipped: each real device is counted once.

#include "engine/input/AppEvent.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <utility>
#include <vector>

union SDL_Event;

namespace engine {

struct SdlTranslation {
    enum class Kind { None, Input, App, Quit };
    Kind kind = Kind::None;
    InputEvent input;
    AppEvent app = AppEvent::FocusGained;
};

class SdlInputTranslator {
public:
    SdlInputTranslator();

    SdlTranslation Translate(const SDL_Event& event);
    // Drawable pixels per window coordinate (1 unless high-DPI).
    void SetWindowToPixelScale(float scale) { scale_ = scale > 0 ? scale : 1.f; }

private:
    SdlTranslation Mouse(const SDL_Event& event) const;
    SdlTranslation Finger(const SDL_Event& event);
    SdlTranslation Key(const SDL_Event& event) const;
    SdlTranslation Window(const SDL_Event& event) const;
    Vector2 WindowToScreen(float x, float y) const;
    int FingerIdOf(int64_t sdlFinger) const;
    int NewFingerId(int64_t sdlFinger);

    float scale_ = 1;
    // SDL's finger ids are large and arbitrary; touches get small ids from 1 up (0 is
    // the mouse), kept while the finger is down.
    std::vector<std::pair<int64_t, int>> fingers_;
};

}  // namespace engine
