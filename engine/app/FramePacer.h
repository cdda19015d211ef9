#pragma once
// FramePacer: holds a window's frames to a frame rate when the display does not (no
// vertical sync, or a frame rate asked below it). It sleeps until each frame's due time,
// counted from a fixed start so that rounding does not drift the rate, and never spins; a
// frame that comes late starts the count again rather than rushing to catch up. Headless
// runs have no window and never wait.

#include <chrono>

struct SDL_Renderer;

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The frame rate to hold, or 0 for none: the target frame rate when one is set and
    // vertical sync is off or not given by the display; with vertical sync asked for but
    // not given, the display's refresh rate.
    static int RateToHold(int targetFrameRate, bool vsyncAsked, bool vsyncGiven, int refreshRate);
    // True when presenting on `renderer` really waits for the display (SDL only pretends
    // to, with coarse millisecond sleeps, for its software renderer and where the GL driver
    // refuses a swap interval).
    static bool HasVSync(SDL_Renderer* renderer);

    // Waits out the rest of the frame at `fps` (0: returns at once).
    void Wait(int fps);
    // The time the next frame is due, for tests.
    Clock::time_point due() const { return due_; }

private:
    Clock::time_point due_{};
    int fps_ = 0;
};

}  // namespace engine
