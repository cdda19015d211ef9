#pragma once
// RenderBackend: where a frame's DrawList ends up. Three exist: SdlBackend (an
// SDL_Renderer the application made for its window, accelerated or software),
// OffscreenBackend (a software renderer on a memory surface: no video driver needed, for
// headless screenshots and image tests) and NullBackend (no SDL at all; counts what would
// have been drawn).
//
// A frame: BeginFrame (clear), Submit (every command in order), optionally SaveFrame,
// then Present. The list is drawn inside the frame's play area (engine::Screen::area()):
// its coordinates count from the area's corner and nothing is drawn outside it, so the
// letterbox bars around the area stay plain black.

#include "engine/core/Math.h"
#include "engine/core/PixelBox.h"

#include <string>

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // The frame size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Clears `area` to `clear` and the rest of the frame to black; Submit draws in `area`.
    virtual void BeginFrame(const Color& clear, const PixelBox& area) = 0;
    // Draws the list's commands in order; returns the draw calls made.
    virtual int Submit(const DrawList& list) = 0;
    // Writes the frame drawn so far as a PNG file.
    virtual bool SaveFrame(const std::string& pngPath, std::string& error) = 0;
    virtual void Present() = 0;
};

}  // namespace engine
