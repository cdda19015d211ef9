#pragma once
// OffscreenBackend: SDL's software renderer drawing into a memory surface of a fixed size.
// Needs no video driver or window: headless screenshots and image tests use it.

#include "engine/render/SdlBackend.h"

struct SDL_Surface;

namespace engine {

class OffscreenBackend final : public SdlBackend {
public:
    OffscreenBackend(int width, int height);
    ~OffscreenBackend() override;

    const char* name() const override { return "offscreen"; }
    // False when the surface or the renderer could not be made (logged); it then draws nothing.
    bool valid() const { return renderer_ != nullptr; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Present() override {}

private:
    OffscreenBackend(SDL_Surface* surface, int width, int height);
    SDL_Surface* surface_;
    int width_, height_;
};

}  // namespace engine
