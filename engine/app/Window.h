#pragma once
// The game's window: a portrait, resizable, high-DPI-aware SDL window with its
// renderer, the event pump and frame pacing.

#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class InputSystem;

class Window {
public:
    // Null with `error` set when no display can be opened.
    static std::unique_ptr<Window> Open(int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Drawable pixels per window coordinate (2 on a typical high-DPI screen).
    float pixelScale() const;

    // Hands every pending event to the input system; follows window resizes.
    void PumpEvents(InputSystem& input);
    // Waits out the rest of the frame when the display does not (see FramePacer).
    void Pace(int targetFrameRate, bool vsync);

private:
    Window(SDL_Window* w, SDL_Renderer* r, bool vsync)
        : window_(w), renderer_(r), vsync_(vsync), vsyncWanted_(true) {}
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;        // presenting waits for the display
    bool vsyncWanted_;  // what was last asked for (the window opens asking for it)
    FramePacer pacer_;
};

}  // namespace engine
