#include "engine/app/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

// Whether the window may be made at the screen's own pixel density. In the browser, a frame
// drawn in software (no WebGL) goes onto the canvas pixel for pixel at the page's size: on
// a high-density canvas it would fill only the top-left corner. Without WebGL the canvas
// keeps the page's size instead (a softer picture, but all of it).
bool CanDrawAtPixelDensity() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
               try {
                   const c = document.createElement('canvas');
                   return c.getContext('webgl2') || c.getContext('webgl') ? 1 : 0;
               } catch (e) {
                   return 0;
               }
           }) != 0;
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A phone's back button reaches the game as a key (read as Escape) instead of
    // closing the app behind its back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Drawing in software, SDL would otherwise hand each finished frame to an OpenGL
    // texture to show it: a whole GL driver loaded and a frame's upload for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display available (") + SDL_GetError() +
                "). Run with --headless to play without a window, or set SDL_VIDEODRIVER=offscreen.";
        return nullptr;
    }
    // SDL falls back to drivers that draw nowhere when there is no display; that only
    // makes sense when the caller asked for one of them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 ||
                                      std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0);
    if (invisible && !(asked && *asked)) {
        error = std::string("no display available (only SDL's '") + driver +
                "' video driver could start). Run with --headless to play without a window.";
        SDL_Quit();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (CanDrawAtPixelDensity()) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w =
        SDL_CreateWindow("Starlance", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "). Run with --headless to play without one.";
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    // Where SDL only pretends to wait for the display, the frame pacer holds the rate instead.
    const bool vsync = r && FramePacer::HasVSync(r);
    if (r && !vsync) SDL_RenderSetVSync(r, 0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0)
        Log::Info("Renderer: {}{}", info.name, vsync ? " (vertical sync)" : "");
    return std::unique_ptr<Window>(new Window(w, r, vsync));
}

Window::~Window() {
    // The renderer draws into the window, so it goes first; SDL_Quit comes last because both calls
    // before it still need SDL.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Compares widths only: an 800 wide window with a 1600 pixel wide output gives 2. A width of 0
// gives 1 instead of a division by zero.
float Window::pixelScale() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
}

void Window::PumpEvents(InputSystem& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Pointer events queued behind this one already belong to the new letterbox.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            Screen::SetSize(w, h);
            input.SetWindowToPixelScale(pixelScale());
        }
        input.FeedSdlEvent(e);
    }
}

void Window::Pace(int targetFrameRate, bool vsync) {
    // The renderer's vertical sync follows the setting when it changes during play.
    if (vsync != vsyncWanted_) {
        vsyncWanted_ = vsync;
        // Where SDL only pretends to wait for the display, the pacer keeps holding the rate.
        if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) == 0)
            vsync_ = vsync && FramePacer::HasVSync(renderer_);
        else
            Log::Warning("Cannot turn vertical sync {}: {}", vsync ? "on" : "off", SDL_GetError());
    }
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int refresh =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    pacer_.Wait(FramePacer::RateToHold(targetFrameRate, vsync, vsync_, refresh));
}

}  // namespace engine
