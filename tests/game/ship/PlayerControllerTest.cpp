// The screen borders from the camera, and the drag and tap control steps with their
// clamping, on a bare ship under the game's camera (60 pixels per world unit). Drags
// count pixels of the 1080×1920 reference screen: two for each pixel of the 540×960 one.

#include "support/GameWorld.h"

#include "engine/storage/Prefs.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Screen pixels of a world point under the test camera (540×960, half-height 8).
Vector2 ScreenOf(Vector2 world) {
    // The view is 16 units high over 960 pixels, so 60 pixels make a unit, and the world origin
    // sits at the screen's centre: (1, 0) becomes (330, 480).
    return {270 + world.x * 60, 480 + world.y * 60};
}

// The camera and a ship with only Player (the alive flag) and PlayerController.
class Rig {
public:
    // `control` is the saved "ControlType" the controller finds when it is created.
    explicit Rig(std::optional<std::string> control = std::nullopt, Vector3 at = {0, -2, 0},
                 ScreenBorders insets = {}) {
        // The key has to be saved before the component is added, since the controller reads it on
        // creation. With no value given, nothing is written here.
        if (control) engine::Prefs::SetString("ControlType", *control);
        // The camera must exist before the ship: the controller derives its borders from the view
        // once, at creation.
        gw.AddCamera();
        ship = GameObject::Create("Ship");
        // Inactive while it is put together, so the insets and the start position are in place
        // before the controller starts up. `borders` goes in holding insets and comes out holding
        // the world limits.
        ship->SetActive(false);
        player = ship->AddComponent<Player>();
        controller = ship->AddComponent<PlayerController>();
        controller->borders = insets;
        ship->transform()->SetPosition(at);
        ship->SetActive(true);
        gw.Step();  // the ship is alive from its first frame
    }
    Vector3 position() const { return ship->transform()->position(); }
    void Place(Vector3 p) { ship->transform()->SetPosition(p); }

    test::GameWorld gw;
    GameObject* ship = nullptr;
    Player* player = nullptr;
    PlayerController* controller = nullptr;
};

void ExpectAt(const Vector3& actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_FLOAT_EQ(actual.z, 0) << what;
}

}  // namespace

// The view is 9 by 16 units (half-height 8, half-width 8 × 540 / 960 = 4.5), and an inset moves
// its own side inwards. The third row gives minX = -4.5 + 0.5 = -4, maxX = 4.5 - 2 = 2.5, minY =
// -8 + 1.5 = -6.5 and maxY = 8 - 3 = 5.
TEST(PlayerControllerTest, BordersAreTheCameraViewLessTheInsets) {
    struct Case {
        ScreenBorders insets;
        float minX, maxX, minY, maxY;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, -3.5f, 3.5f, -7, 7},
        {{0, 0, 0, 0}, -4.5f, 4.5f, -8, 8},
        {{0.5f, 2, 1.5f, 3}, -4, 2.5f, -6.5f, 5},
    };
    for (const Case& c : cases) {
        Rig rig(std::nullopt, {0, 0, 0}, c.insets);
        const ScreenBorders& b = rig.controller->borders;
        EXPECT_FLOAT_EQ(b.minX, c.minX);
        EXPECT_FLOAT_EQ(b.maxX, c.maxX);
        EXPECT_FLOAT_EQ(b.minY, c.minY);
        EXPECT_FLOAT_EQ(b.maxY, c.maxY);
        // Recomputed borders would show here: with a half-height of 4 the first row's top would
        // drop from 7 to 3.
        engine::Camera::main()->orthographicSize = 4;
        rig.gw.Step();
        EXPECT_FLOAT_EQ(rig.controller->borders.maxY, c.maxY) << "computed once, at creation";
    }
}

TEST(PlayerControllerTest, TheControlTypeIsDragUnlessASavedValueOtherThanDragSaysOtherwise) {
    struct Case {
        std::optional<std::string> saved;
        ControlType expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, ControlType::TouchDrag},
        {"Drag", ControlType::TouchDrag},
        {"Tap", ControlType::TouchTap},
        {"drag", ControlType::TouchTap},
        {"", ControlType::TouchTap},
        {"TouchDrag", ControlType::TouchTap},
    };
    Rig rig;
    for (const Case& c : cases) {
        if (c.saved)
            engine::Prefs::SetString("ControlType", *c.saved);
        else
            engine::Prefs::DeleteKey("ControlType");
        GameObject* other = GameObject::Create("Other");
        EXPECT_EQ(other->AddComponent<PlayerController>()->controlType, c.expected)
            << "when created with " << c.saved.value_or("(absent)");
        // The same choice has to come out of both routes: a new controller reading the key at
        // creation, and this older one reloading it.
        rig.controller->ChangeControls();
        EXPECT_EQ(rig.controller->controlType, c.expected)
            << "reloaded with " << c.saved.value_or("(absent)");
    }
}

// A reference pixel is worth 0.01 world units, so a pixel of this 540×960 window is worth 0.02.
// From (200, 300) to (300, 350) the finger travels (100, 50), which takes the ship from (0, -2) to
// (2, -1).
TEST(PlayerControllerTest, DragMovesByTheFirstFingersTravelTimesTheMultiplier) {
    Rig rig;
    auto& in = rig.gw.input();
    in.PointerDown(0, {200, 300});
    rig.gw.Step();
    ExpectAt(rig.position(), {0, -2}, "a touch that begins does not move the ship");
    struct Move {
        Vector2 to;
        Vector2 ship;
    };
    const std::vector<Move> moves = {
        {{300, 350}, {2, -1}},
        {{250, 250}, {1, -3}},
        {{250, 250}, {1, -3}},  // resting
        {{230, 250}, {0.6f, -3}},
    };
    // The expected positions build on one another, because a drag applies the travel since the
    // last frame, not the distance from where the touch began.
    for (const Move& m : moves) {
        in.PointerMove(0, m.to);
        rig.gw.Step();
        ExpectAt(rig.position(), m.ship,
                 "finger at " + std::to_string(m.to.x) + "," + std::to_string(m.to.y));
    }
    rig.gw.Step(5);
    ExpectAt(rig.position(), {0.6f, -3}, "a finger at rest does not move the ship");

    // A second finger: only the first one drags.
    in.PointerDown(1, {400, 400});
    rig.gw.Step();
    in.PointerMove(1, {500, 600});
    rig.gw.Step();
    ExpectAt(rig.position(), {0.6f, -3}, "the second finger does not drag");
    // 50 pixels from the finger's last place at 230 are one unit: 0.6 to 1.6.
    in.PointerMove(0, {280, 250});
    rig.gw.Step();
    ExpectAt(rig.position(), {1.6f, -3}, "the first finger still drags");
}

TEST(PlayerControllerTest, ADragMovesTheShipByTheSameShareOfTheScreenInEveryWindow) {
    // A finger travelling a tenth of the screen's width, at the reference resolution
    // 108 of its pixels: 1.08 world units, 1.2 times the finger's travel on screen.
    struct Case {
        int frameWidth, frameHeight;
    };
    const std::vector<Case> cases = {{540, 960}, {1080, 1920}, {360, 640}, {960, 540}, {540, 1170}};
    for (const Case& c : cases) {
        Rig rig;
        engine::Screen::SetSize(c.frameWidth, c.frameHeight);
        // The sizes are read back because a letterboxed area is smaller than the window: 960×540
        // leaves an area only about 304 pixels wide.
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        auto& in = rig.gw.input();
        in.PointerDown(0, {w * 0.4f, h * 0.3f});
        rig.gw.Step();
        for (int i = 1; i <= 4; ++i) {
            in.PointerMove(0, {w * (0.4f + 0.025f * static_cast<float>(i)), h * 0.3f});
            rig.gw.Step();
        }
        const std::string size = std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight);
        // A letterboxed area is 9:16 to the nearest pixel: allow that much.
        EXPECT_NEAR(rig.position().x, 1.08f, 1e-3f) << size;
        EXPECT_FLOAT_EQ(rig.position().y, -2) << size;
        // The screen's height spans 16 units, so at 540×960 the ship's 1.08 units are 64.8 pixels
        // against the finger's 54, a ratio of 1.2.
        const float shipPixels = rig.position().x * h / 16.f;
        EXPECT_NEAR(shipPixels / (w * 0.1f), 1.2f, 2e-3f) << size;
    }
}

TEST(PlayerControllerTest, TapFliesTowardsAPointAboveTheFingerAtTheShipsSpeed) {
    Rig rig("Tap");
    ASSERT_EQ(rig.controller->controlType, ControlType::TouchTap);
    rig.controller->playerSpeed = 6;
    auto& in = rig.gw.input();
    in.PointerDown(0, ScreenOf({1, 0}));
    rig.gw.Step();
    // The target is 1.3 above the touched point, and one frame covers 6 / 60 = 0.1 units. The
    // whole way is about 3.45 units, so the one-second run below is long enough to arrive.
    const Vector2 toTarget = glm::normalize(Vector2(1, 1.3f) - Vector2(0, -2));
    const Vector2 first = Vector2(0, -2) + toTarget * (6.f / 60.f);
    ExpectAt(rig.position(), first, "one frame at 6 units per second");
    rig.gw.Run(1);
    ExpectAt(rig.position(), {1, 1.3f}, "settles 1.3 above the finger (held at rest)");

    // Both changes land before the next frame, so the controller gets no frame with a single
    // finger at the new place, which would already set the ship moving.
    in.PointerMove(0, ScreenOf({-1, -1}));
    in.PointerDown(1, ScreenOf({2, 2}));
    rig.gw.Step(10);
    ExpectAt(rig.position(), {1, 1.3f}, "two fingers: the frame is ignored");
    in.PointerUp(1, ScreenOf({2, 2}));
    rig.gw.Step(2);  // the lifted finger still counts in the frame it ends
    EXPECT_LT(rig.position().y, 1.3f) << "one finger again: flying towards (-1, 0.3)";
}

TEST(PlayerControllerTest, BothControlsKeepTheShipInsideTheBorders) {
    struct Case {
        const char* control;
        std::vector<Vector2> finger;  // down, then moves
        Vector2 ship;
    };
    // The default insets put the borders at ±3.5 and ±7. The first tap aims at about (4.4, 9.2)
    // and is clamped on both axes; the second aims at y = -6.6, so only x is clamped. In the last
    // row the finger drops 600 pixels, 12 units, and the ship stops at -7 before the sideways move
    // takes it to x = -2.
    const std::vector<Case> cases = {
        {"Tap", {{535, 955}}, {3.5f, 7}},
        {"Tap", {{5, 5}}, {-3.5f, (5 - 480) / 60.f + 1.3f}},
        {"Drag", {{100, 100}, {900, 100}}, {3.5f, -2}},
        {"Drag", {{100, 600}, {100, 0}, {0, 0}}, {-2, -7}},
    };
    for (const Case& c : cases) {
        Rig rig(c.control);
        rig.controller->playerSpeed = 20;
        rig.gw.input().PointerDown(0, c.finger[0]);
        rig.gw.Step();
        for (size_t i = 1; i < c.finger.size(); ++i) {
            rig.gw.input().PointerMove(0, c.finger[i]);
            rig.gw.Step();
        }
        rig.gw.Run(1);
        ExpectAt(rig.position(), c.ship,
                 std::string(c.control) + " towards " + std::to_string(c.finger.back().x));
    }
}

TEST(PlayerControllerTest, AShipThatIsNotAliveDoesNotMoveAndOnlyDragStillClamps) {
    for (const char* control : {"Drag", "Tap"}) {
        Rig rig(control);
        rig.player->isPlayerAlive = false;
        auto& in = rig.gw.input();
        in.PointerDown(0, {100, 100});
        rig.gw.Step();
        in.PointerMove(0, {300, 400});
        rig.gw.Step(30);
        ExpectAt(rig.position(), {0, -2}, std::string(control) + ": no movement");
        // Outside the borders and off the z = 0 plane, so a clamp shows in all three coordinates.
        // Drag still pulls the ship to (3.5, -7, 0), while tap leaves it where it was put.
        rig.Place({9, -9, 1});
        rig.gw.Step();
        const bool drag = std::string(control) == "Drag";
        const Vector3 p = rig.position();
        EXPECT_FLOAT_EQ(p.x, drag ? 3.5f : 9.f) << control;
        EXPECT_FLOAT_EQ(p.y, drag ? -7.f : -9.f) << control;
        EXPECT_FLOAT_EQ(p.z, drag ? 0.f : 1.f) << control;
    }
}
