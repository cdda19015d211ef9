// SDL's events in screen pixels from the bottom-left, with high-DPI scaling, small
// finger ids, keys, and SDL's made-up mouse and touch events skipped.

#include "engine/input/SdlInputTranslator.h"

#include "InputTestSupport.h"
#include "SdlEvents.h"

#include <optional>
#include <vector>

using namespace engine;
using test::SdlFinger;
using test::SdlKey;
using test::SdlMouseButton;
using test::SdlMouseMotion;

namespace {

// The input event of a translation, or none.
std::optional<InputEvent> InputOf(const SdlTranslation& t) {
    // Turning anything that is not input into an empty optional lets one EXPECT_EQ check both the
    // event and the absence of one, so an ignored event is simply a case that expects
    // std::nullopt.
    if (t.kind != SdlTranslation::Kind::Input) return std::nullopt;
    return t.input;
}

// One mouse event and what it must become. The event holds window units counted from the top-left,
// while the screen size and the expected position are in pixels counted from the bottom-left. An
// empty expected value means the event must give no input.
struct MouseCase {
    const char* name;
    int screenWidth, screenHeight;
    float scale;
    SDL_Event event;
    std::optional<InputEvent> expected;
};

}  // namespace

TEST(SdlInputTranslatorTest, MouseEventsBecomeScreenPixelsFromTheBottomLeft) {
    // The position is scaled first and then flipped against the screen height. The left press at y
    // 60 becomes 960 - 60 = 900; in the high-DPI window (100, 60) doubles to (200, 120) and y
    // becomes 1920 - 120 = 1800.
    const MouseCase cases[] = {
        {"left press", 540, 960, 1, SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60),
         InputEvent::Mouse(InputEventKind::MouseDown, 0, {100, 900})},
        {"right release", 540, 960, 1, SdlMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 960),
         InputEvent::Mouse(InputEventKind::MouseUp, 1, {0, 0})},
        {"middle press", 540, 960, 1, SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 540, 0),
         InputEvent::Mouse(InputEventKind::MouseDown, 2, {540, 960})},
        {"motion", 540, 960, 1, SdlMouseMotion(10, 20),
         InputEvent::Mouse(InputEventKind::MouseMove, 0, {10, 940})},
        {"high-DPI window", 1080, 1920, 2, SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60),
         InputEvent::Mouse(InputEventKind::MouseDown, 0, {200, 1800})},
        {"high-DPI motion", 1080, 1920, 2, SdlMouseMotion(270, 480),
         InputEvent::Mouse(InputEventKind::MouseMove, 0, {540, 960})},
        {"extra button", 540, 960, 1, SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), std::nullopt},
        {"press made up from a touch", 540, 960, 1,
         SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
        {"motion made up from a touch", 540, 960, 1, SdlMouseMotion(1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
    };
    // Screen's size is static state that every case overwrites, so the guard is declared before
    // the first SetSize.
    test::ScreenSizeGuard guard;
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        // A new translator for each case keeps the scale and any pressed state of one case out of
        // the next.
        SdlInputTranslator sdl;
        sdl.SetWindowToPixelScale(c.scale);
        EXPECT_EQ(InputOf(sdl.Translate(c.event)), c.expected);
    }
}

TEST(SdlInputTranslatorTest, FingersGetSmallIdsWhileDownAndPixelPositions) {
    test::ScreenSizeGuard guard;
    Screen::SetSize(540, 960);
    SdlInputTranslator sdl;
    sdl.SetWindowToPixelScale(2);  // fingers are normalised to the window: no scaling
    // The first id does not fit in 32 bits, so it cannot be passed on as a plain int. The second
    // would fit, yet must still come out as 2 and not as 42.
    const SDL_FingerID first = 9876543210LL, second = 42;
    using K = InputEventKind;
    // The steps run through one translator, so their order matters. The first finger holds id 1
    // until its release, after which finger 77 is given 1 again, while finger 42 keeps 2
    // throughout. Positions are fractions of the window with y downwards: (0.25, 0.75) gives 0.25
    // * 540 = 135 and (1 - 0.75) * 960 = 240.
    const std::vector<std::pair<SDL_Event, std::optional<InputEvent>>> steps = {
        {SdlFinger(SDL_FINGERDOWN, first, 0.25f, 0.75f), InputEvent::Pointer(K::PointerDown, 1, {135, 240})},
        {SdlFinger(SDL_FINGERDOWN, second, 0.5f, 0.5f), InputEvent::Pointer(K::PointerDown, 2, {270, 480})},
        {SdlFinger(SDL_FINGERMOTION, first, 0.f, 0.f), InputEvent::Pointer(K::PointerMove, 1, {0, 960})},
        {SdlFinger(SDL_FINGERUP, first, 1.f, 1.f), InputEvent::Pointer(K::PointerUp, 1, {540, 0})},
        {SdlFinger(SDL_FINGERMOTION, first, 0.f, 0.f), std::nullopt},  // no longer down
        {SdlFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), InputEvent::Pointer(K::PointerDown, 1, {270, 720})},
        {SdlFinger(SDL_FINGERUP, second, 0.5f, 0.5f), InputEvent::Pointer(K::PointerUp, 2, {270, 480})},
        {SdlFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
         std::nullopt},  // made up from the mouse
    };
    // The steps have no names, so the index is printed to tell which one failed.
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(InputOf(sdl.Translate(steps[i].first)), steps[i].second) << i;
}

TEST(SdlInputTranslatorTest, KeysMapToKeyCodesWithoutRepeats) {
    // Ranges are sampled at their ends, such as 0 and 9 or F1 and F12. Two SDL keys share one
    // code: the back key of a phone arrives as Escape, just like the real Escape key.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_w, KeyCode::W},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
    };
    SdlInputTranslator sdl;
    for (const auto& [sym, key] : keys) {
        SCOPED_TRACE(KeyCodeName(key));
        // Comparing an optional with a plain event is false when the optional is empty, so a key
        // that is not translated fails here too.
        EXPECT_EQ(InputOf(sdl.Translate(SdlKey(SDL_KEYDOWN, sym))),
                  InputEvent::Key(InputEventKind::KeyDown, key));
        EXPECT_EQ(InputOf(sdl.Translate(SdlKey(SDL_KEYUP, sym))),
                  InputEvent::Key(InputEventKind::KeyUp, key));
    }
    // The same key gave a KeyDown in the loop above and was released there, so only the repeat
    // flag can be the reason for getting nothing now.
    EXPECT_EQ(sdl.Translate(SdlKey(SDL_KEYDOWN, SDLK_a, true)).kind, SdlTranslation::Kind::None)
        << "auto-repeat";
    EXPECT_EQ(sdl.Translate(SdlKey(SDL_KEYDOWN, SDLK_CAPSLOCK)).kind, SdlTranslation::Kind::None)
        << "unmapped";
}

TEST(SdlInputTranslatorTest, ALetterboxedWindowCountsFromThePlayAreasCorner) {
    // Unlike the mouse cases, the expected position is not optional: a point over a bar is still
    // reported, with a coordinate outside the play area.
    struct Case {
        const char* name;
        int frameWidth, frameHeight;
        float scale;
        SDL_Event event;
        Vector2 expected;
    };
    // A 960 x 540 frame at 9:16 has a play area 304 px wide between bars of 328 px, so the
    // window's centre is at 480 - 328 = 152 and x 10 lies at -318. The tall phone has a play area
    // 960 px high with 105 px above and below: y is 1170 - 1100 - 105 = -35.
    const Case cases[] = {
        {"centre of a landscape window", 960, 540, 1, SdlMouseMotion(480, 270), {152, 270}},
        {"play area's top-left", 960, 540, 1, SdlMouseMotion(328, 0), {0, 540}},
        {"over the left bar", 960, 540, 1, SdlMouseMotion(10, 270), {-318, 270}},
        {"high-DPI landscape", 1920, 1080, 2, SdlMouseMotion(480, 270), {304, 540}},
        {"finger at the window's centre", 960, 540, 2, SdlFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), {152, 270}},
        {"finger at the window's bottom-right", 960, 540, 1, SdlFinger(SDL_FINGERDOWN, 4, 1, 1), {632, 0}},
        {"tall phone, bar below", 540, 1170, 1, SdlMouseMotion(270, 1100), {270, -35}},
    };
    test::ScreenSizeGuard guard;
    // The aspect is set once, before the loop, and has to survive each SetSize; the bars follow
    // from both together.
    Screen::SetPlayAspect(9.f / 16.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.frameWidth, c.frameHeight);
        SdlInputTranslator sdl;
        sdl.SetWindowToPixelScale(c.scale);
        const std::optional<InputEvent> e = InputOf(sdl.Translate(c.event));
        // An assertion, because the lines below dereference the optional. A failure ends the whole
        // test, not just this case.
        ASSERT_TRUE(e);
        EXPECT_FLOAT_EQ(e->position.x, c.expected.x);
        EXPECT_FLOAT_EQ(e->position.y, c.expected.y);
    }
}
