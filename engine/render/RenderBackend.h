#pragma once
// RenderBackend: where a frame's DrawList ends up. Three exist: SdlBackend (an
// SDL_Renderer the application made for its window, accelerated or software),
// OffscreenBackend (a software renderer on a memory surface: no video driver needed, for
// headless screenshots and image tests) and NullBackend (no SDL at all; counts what would
// have been drawn).
//
// A frame: BeginFrame (clear), Submit (every command in order), optionally SaveFrame,
// then Present.

#include "engine/core/Math.h"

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

    virtual void BeginFrame(const Color& clear) = 0;
    // Draws the list's commands in order; returns the draw calls made.
    virtual int Submit(const DrawList& list) = 0;
    // Writes the frame drawn so far as a PNG file.
    virtual bool SaveFrame(const std::string& pngPath, std::string& error) = 0;
    virtual void Present() = 0;
};

}  // namespace engine
