// The mouse as touch 0 and as the primary pointer, fingers driving the primary pointer,
// and key presses with their one-frame edges.

#include "InputTestSupport.h"

using namespace engine;

namespace {

using InputStateTest = test::InputTest;

// Held / pressed this frame / released this frame of a mouse button, e.g. "HD-".
std::string Button(int b) {
    // The frame of a press reads "HD-", later frames while held "H--", and the frame of the
    // release "--U": a button is no longer held in the frame that reports its release.
    return fmt::format("{}{}{}", Input::GetMouseButton(b) ? "H" : "-",
                       Input::GetMouseButtonDown(b) ? "D" : "-", Input::GetMouseButtonUp(b) ? "U" : "-");
}

// Same layout as Button(), so a mouse button asked for as a key can be compared with the button
// itself letter by letter.
std::string Key(KeyCode k) {
    return fmt::format("{}{}{}", Input::GetKey(k) ? "H" : "-", Input::GetKeyDown(k) ? "D" : "-",
                       Input::GetKeyUp(k) ? "U" : "-");
}

// Touches, the primary pointer's button and position.
std::string Pointer() {
    const Vector3 m = Input::mousePosition();
    return fmt::format("[{}] {} ({},{},{})", test::DescribeTouches(), Button(0), m.x, m.y, m.z);
}

// The two points differ in x and in y, so a swapped axis or a position left over from an earlier
// frame changes the text.
constexpr Vector2 kA{100, 200};
constexpr Vector2 kB{150, 250};

}  // namespace

// Moving without a button shifts the pointer but makes no touch. The release comes at kA while the
// pointer was at kB, and the position of the release wins: the touch ends at (100,200) and the
// pointer stays there once the touch is gone.
TEST_F(InputStateTest, MouseLeftButtonIsTouchZeroAndThePrimaryPointer) {
    Play(
        {
            {[](InputSystem& in) { in.MouseMove(kA); }, "[] --- (100,200,0)"},
            {[](InputSystem& in) { in.MouseButtonDown(0, kA); }, "[0:Began@(100,200)] HD- (100,200,0)"},
            {[](InputSystem& in) { in.MouseMove(kB); }, "[0:Moved@(150,250)] H-- (150,250,0)"},
            {nullptr, "[0:Stationary@(150,250)] H-- (150,250,0)"},
            {[](InputSystem& in) { in.MouseButtonUp(0, kA); }, "[0:Ended@(100,200)] --U (100,200,0)"},
            {nullptr, "[] --- (100,200,0)"},
            {[](InputSystem& in) { in.MouseMove(kB); }, "[] --- (150,250,0)"},
        },
        Pointer);
}

TEST_F(InputStateTest, ClickShorterThanAFrameIsPressedThenReleased) {
    Play(
        {
            {[](InputSystem& in) {
                 // Both events arrive before the same step. The frame can show one of them for the
                 // button, so the release waits for the next frame and game code still sees the
                 // press.
                 in.MouseButtonDown(0, kA);
                 in.MouseButtonUp(0, kA);
             },
             "[0:Began@(100,200)] HD- (100,200,0)"},
            {nullptr, "[0:Ended@(100,200)] --U (100,200,0)"},
            {nullptr, "[] --- (100,200,0)"},
        },
        Pointer);
}

// The first finger down leads the pointer. When finger 3 lifts, its last position still counts for
// that frame, and finger 4 takes over in the next. Button 0 stays held through the change: D
// appears when the first finger lands and U when the last one lifts.
TEST_F(InputStateTest, FingersDriveThePrimaryPointerWhileAnyIsDown) {
    Play(
        {
            {[](InputSystem& in) { in.PointerDown(3, kA); }, "[3:Began@(100,200)] HD- (100,200,0)"},
            {[](InputSystem& in) { in.PointerDown(4, kB); },
             "[3:Stationary@(100,200) 4:Began@(150,250)] H-- (100,200,0)"},
            {[](InputSystem& in) { in.PointerUp(3, kA); },
             "[3:Ended@(100,200) 4:Stationary@(150,250)] H-- (100,200,0)"},
            {nullptr, "[4:Stationary@(150,250)] H-- (150,250,0)"},
            {[](InputSystem& in) { in.PointerUp(4, kB); }, "[4:Ended@(150,250)] --U (150,250,0)"},
            {nullptr, "[] --- (150,250,0)"},
        },
        Pointer);
}

TEST_F(InputStateTest, RightAndMiddleButtonsAreButtonsOnly) {
    Play(
        {
            {[](InputSystem& in) { in.MouseButtonDown(1, kA); },
             "[] --- (100,200,0) right HD- middle --- Mouse1 HD-"},
            {[](InputSystem& in) {
                 // The middle click is shorter than a frame, so its release moves to the next
                 // frame and appears together with the release of the right button.
                 in.MouseButtonDown(2, kA);
                 in.MouseButtonUp(2, kA);
             },
             "[] --- (100,200,0) right H-- middle HD- Mouse1 H--"},
            {[](InputSystem& in) { in.MouseButtonUp(1, kB); },
             "[] --- (150,250,0) right --U middle --U Mouse1 --U"},
        },
        [] {
            // The "---" inside Pointer() is button 0: the other buttons must leave it alone and
            // make no touch, though their events do move the pointer.
            return fmt::format("{} right {} middle {} Mouse1 {}", Pointer(), Button(1), Button(2),
                               Key(KeyCode::Mouse1));
        });
}

// The second KeyDown for Space arrives while it is already held, so that frame shows "H--" and no
// new press.
TEST_F(InputStateTest, KeysAreHeldAndPressedOrReleasedForOneFrame) {
    const auto keys = [] {
        return fmt::format("Space {} Escape {} any {}{}", Key(KeyCode::Space), Key(KeyCode::Escape),
                           Input::anyKey() ? "H" : "-", Input::anyKeyDown() ? "D" : "-");
    };
    Play(
        {
            {[](InputSystem& in) { in.KeyDown(KeyCode::Space); }, "Space HD- Escape --- any HD"},
            {[](InputSystem& in) { in.KeyDown(KeyCode::Space); }, "Space H-- Escape --- any H-"},
            {[](InputSystem& in) {
                 // A key changes state once per frame, and a further change waits. Space was held,
                 // so its release shows first and its new press a frame later; Escape was up, so
                 // its press shows first and its release later. The waiting is per key: the
                 // delayed Space press does not hold back Escape. That is why "any" reads HD
                 // twice, first for Escape and then for Space.
                 in.KeyUp(KeyCode::Space);
                 in.KeyDown(KeyCode::Space);  // released and pressed again between two frames
                 in.KeyDown(KeyCode::Escape);
                 in.KeyUp(KeyCode::Escape);  // pressed and released between two frames
             },
             "Space --U Escape HD- any HD"},
            {nullptr, "Space HD- Escape --U any HD"},
            {[](InputSystem& in) { in.KeyUp(KeyCode::Space); }, "Space --U Escape --- any --"},
            {nullptr, "Space --- Escape --- any --"},
        },
        keys);
}
