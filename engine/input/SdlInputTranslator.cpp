/*
 * Sorts each SDL event by type and hands it to a mouse, finger, key or window handler, which
 * answers with an SdlTranslation. An event with no meaning here comes back with kind None, so the
 * caller can pass in whatever SDL delivers. Positions become frame pixels and then go through
 * Screen::FrameToScreen, so Screen must be up to date before events are translated. The list of
 * held fingers is the one state that events change: a down adds an entry, moves look it up and the
 * up removes it.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/core/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Room set aside up front, not a limit: an eleventh finger still gets an entry.
constexpr size_t kExpectedFingers = 10;

SdlTranslation InputResult(const InputEvent& e) {
    return {.kind = SdlTranslation::Kind::Input, .input = e};
}
SdlTranslation AppResult(AppEvent a) {
    SdlTranslation t;
    t.kind = SdlTranslation::Kind::App;
    t.app = a;
    return t;
}

SdlTranslation QuitResult() {
    SdlTranslation t;
    t.kind = SdlTranslation::Kind::Quit;
    return t;
}

// SDL numbers buttons left 1, middle 2, right 3; ours are left 0, right 1, middle 2.
std::optional<int> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    }
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        // A phone's back button reads as Escape, the usual "go back" key.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputTranslator::SdlInputTranslator() {
    fingers_.reserve(kExpectedFingers);
}

SdlTranslation SdlInputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return Mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Finger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Key(event);
        case SDL_WINDOWEVENT:
            return Window(event);
        case SDL_APP_WILLENTERBACKGROUND:
            return AppResult(AppEvent::EnteredBackground);
        case SDL_APP_DIDENTERFOREGROUND:
            return AppResult(AppEvent::EnteredForeground);
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return QuitResult();
        default:
            return {};
    }
}

// Only mouse positions come through here. With a scale of 2, window position (100, 50) becomes
// frame pixel (200, 100) before FrameToScreen converts it.
Vector2 SdlInputTranslator::WindowToScreen(float x, float y) const {
    return Screen::FrameToScreen({x * scale_, y * scale_});
}

SdlTranslation SdlInputTranslator::Mouse(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
        const Vector2 p =
            WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return InputResult(InputEvent::Mouse(InputEventKind::MouseMove, 0, p));
    }
    const SDL_MouseButtonEvent& b = event.button;
    const std::optional<int> button = ButtonOf(b.button);
    // Side buttons have no number in ButtonOf, so their presses and releases are both dropped
    // here.
    if (b.which == SDL_TOUCH_MOUSEID || !button) return {};
    const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
    return InputResult(
        InputEvent::Mouse(kind, *button, WindowToScreen(static_cast<float>(b.x), static_cast<float>(b.y))));
}

int SdlInputTranslator::FingerIdOf(int64_t sdlFinger) const {
    for (const auto& [sdl, id] : fingers_)
        if (sdl == sdlFinger) return id;
    return -1;
}

// Takes the lowest id from 1 that no held finger uses. With 1, 2 and 3 held and 2 lifted, the next
// finger down gets 2. The caller must have checked that the finger has no entry yet, or it would
// be listed twice.
int SdlInputTranslator::NewFingerId(int64_t sdlFinger) {
    int id = 1;
    while (std::ranges::any_of(fingers_, [id](const auto& f) { return f.second == id; })) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

SdlTranslation SdlInputTranslator::Finger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return {};
    // Finger positions run from 0 to 1, so they are multiplied by the frame size and scale_ plays
    // no part. In a 1920 x 1080 frame, (0.5, 0.25) is frame pixel (960, 270).
    const Vector2 p = Screen::FrameToScreen(
        {f.x * static_cast<float>(Screen::frameWidth()), f.y * static_cast<float>(Screen::frameHeight())});
    int id = FingerIdOf(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (id < 0) id = NewFingerId(f.fingerId);
        return InputResult(InputEvent::Pointer(InputEventKind::PointerDown, id, p));
    }
    // A move or release without a recorded down has no id to report, so it is dropped.
    if (id < 0) return {};
    if (event.type == SDL_FINGERMOTION)
        return InputResult(InputEvent::Pointer(InputEventKind::PointerMove, id, p));
    // The id was copied out above, so the entry can go before the release is built. Erasing it
    // frees the id for the next finger.
    std::erase_if(fingers_, [&](const auto& entry) { return entry.first == f.fingerId; });
    return InputResult(InputEvent::Pointer(InputEventKind::PointerUp, id, p));
}

SdlTranslation SdlInputTranslator::Key(const SDL_Event& event) const {
    // A held key makes the system repeat its key down; dropping the repeats leaves one KeyDown per
    // press.
    if (event.key.repeat) return {};
    const std::optional<KeyCode> key = KeyOf(event.key.keysym.sym);
    if (!key) return {};
    const auto kind = event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
    return InputResult(InputEvent::Key(kind, *key));
}

SdlTranslation SdlInputTranslator::Window(const SDL_Event& event) const {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return AppResult(AppEvent::FocusGained);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return AppResult(AppEvent::FocusLost);
    return {};
}

}  // namespace engine
