/*
 * Works out whether a window's frames must be held back by sleeping, and sleeps against a due time
 * that moves on one period per frame.
 */
#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <cstring>
#include <thread>

namespace engine {

// With a target of 30, vertical sync asked for and given yields 0, and asked for but not given
// yields 30; with no target, the latter yields 144 on a 144 Hz display.
int FramePacer::RateToHold(int targetFrameRate, bool vsyncAsked, bool vsyncGiven, int refreshRate) {
    const bool synced = vsyncAsked && vsyncGiven;
    if (targetFrameRate > 0 && !synced) return targetFrameRate;
    if (vsyncAsked && !vsyncGiven) return refreshRate > 0 ? refreshRate : 60;
    return 0;
}

bool FramePacer::HasVSync(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
    if (std::strncmp(info.name, "opengl", 6) == 0) return SDL_GL_GetSwapInterval() != 0;
    return true;
}

void FramePacer::Wait(int fps) {
    if (fps <= 0) {
        fps_ = 0;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point now = Clock::now();
    // At 50 fps with a frame due at 100 ms, arriving at 115 skips the sleep and keeps the count
    // (next due 120); arriving at 125 restarts it (next due 145).
    if (fps != fps_ || now > due_ + period) {
        // First frame, a new rate, or more than a frame late: count from now.
        fps_ = fps;
        due_ = now + period;
        return;
    }
    std::this_thread::sleep_until(due_);
    due_ += period;
}

}  // namespace engine
