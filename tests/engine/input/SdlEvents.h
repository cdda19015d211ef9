/*
 * Builds single SDL events for tests to feed straight to the input code. Each starts zeroed, so a
 * field that is not set reads as 0, and positions keep SDL's own convention with y counted
 * downwards.
 */
#pragma once
// SDL events built by hand, as SDL would deliver them; no video device needed.

#include <SDL.h>

namespace test {

// Pass SDL_TOUCH_MOUSEID as which to mark a press that SDL made up from a touch.
inline SDL_Event SdlMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event SdlMouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. SDL_MOUSE_TOUCHID as device marks a
// touch made up from the mouse.
inline SDL_Event SdlFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event SdlKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

inline SDL_Event SdlWindow(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

inline SDL_Event SdlPlain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace test
