// Each control mode moving a ship from scripted input (finger, keys through the named
// axes), by where the ship is and which way it faces: swipe drags with inertia, picking,
// the fallback ship, locked axes and the view's edge; zig-zag circling, flying straight
// while held and turning back; WASD scaled by the common speed and kept in view; the
// mouse easing; the rocket's top speed and turn, with no bounds.

#include "support/FrameworkWorld.h"

#include "framework/salvex/framework/PlayerControls.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace S = Quarnel::Salvex::Framework;
namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using Mode = S::PlayerControls::Mode;
using Selection = S::PlayerControls::SwipeSettings;

namespace {

// The game's camera: 60 pixels a unit, the world origin at pixel (270, 480).
Vector2 Px(float x, float y) {
    return {270 + 60 * x, 480 + 60 * y};
}

class PlayerControlsTest : public ::testing::Test {
protected:
    PlayerControlsTest() { fw.game().AddCamera(); }

    // A 1.2 × 1.2 ship (a registered player unless told otherwise).
    S::PlayerControls* Ship(Mode mode, Vector3 at,
                            const std::function<void(S::PlayerControls&)>& setUp = nullptr,
                            bool registered = true) {
        GameObject* go = GameObject::Create("Ship");
        go->transform()->SetPosition(at);
        go->SetActive(false);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Sprite::Create(
            engine::TextureSource::FromPixels("ship", engine::PixelBuffer(120, 120)), "ship"));
        if (registered) go->AddComponent<F::PlayersGroup>();
        auto* c = go->AddComponent<S::PlayerControls>();
        c->mode = mode;
        if (setUp) setUp(*c);
        go->SetActive(true);
        return c;
    }

    // A finger put down at `from` and moved by `step` pixels a frame for `frames` frames.
    void Drag(Vector2 from, Vector2 step, int frames, bool lift = true) {
        fw.game().input().PointerDown(0, from);
        fw.Step();
        for (int i = 1; i <= frames; ++i) {
            fw.game().input().PointerMove(0, from + step * static_cast<float>(i));
            fw.Step();
        }
        if (!lift) return;
        fw.game().input().PointerUp(0, from + step * static_cast<float>(frames));
        fw.Step();
    }
    void Tap(Vector2 at) {
        fw.game().input().PointerDown(0, at);
        fw.Step();
        fw.game().input().PointerUp(0, at);
        fw.Step();
    }

    test::FrameworkWorld fw;
};

Vector3 At(const S::PlayerControls* c) {
    return c->transform()->position();
}
float Heading(const S::PlayerControls* c) {
    return std::remainder(c->transform()->eulerAngles().z, 360.f);
}

TEST_F(PlayerControlsTest, ASwipedShipFollowsTheFingerWithInertiaAndTurnsTowardsItsMotionAtItsRate) {
    S::PlayerControls* c = Ship(Mode::Swipe, {0, 0, 0});
    EXPECT_EQ(Selection::_selected.get(), c->gameObject()) << "the first ship made selects itself";
    Drag(Px(0, 0), {0, 6}, 6, false);  // upwards, 6 pixels a frame
    // The first frame adds nothing; then each adds 6 × 5 / 60 = 0.5 units per second, and
    // friction keeps 1 / (1 + 1/60) of the velocity every frame.
    const float r = 1 / (1 + 1 / 60.f);
    EXPECT_NEAR(c->swipeSettings.velocity.y, 0.5f * r * (1 - std::pow(r, 6.f)) / (1 - r), 1e-3);
    EXPECT_NEAR(Heading(c), 6 * 250 / 60.f, 0.01f) << "turning at its most, 250 degrees a second";
    Drag(Px(0, 0.6f), {0, 2}, 30);
    EXPECT_NEAR(Heading(c), 90, 0.5f);
    const float released = At(c).y;
    const float speed = c->swipeSettings.velocity.y;
    EXPECT_GT(released, 0.5f);
    fw.Step(30);
    EXPECT_GT(At(c).y, released + 0.5f) << "it drifts on after the finger lifts";
    EXPECT_NEAR(c->swipeSettings.velocity.y, speed * std::pow(r, 30.f), 1e-3)
        << "friction bleeds the drift off";
}

TEST_F(PlayerControlsTest, OnlyTouchingTheCentralHalfOfAnotherShipSelectsIt) {
    S::PlayerControls* first = Ship(Mode::Swipe, {-2, 0, 0});
    S::PlayerControls* second = Ship(Mode::Swipe, {2, 0, 0});
    ASSERT_EQ(Selection::_selected.get(), first->gameObject());
    Tap(Px(2.5f, 0));  // on the second ship's sprite, outside its central 0.6 × 0.6
    EXPECT_EQ(Selection::_selected.get(), first->gameObject());
    const Vector3 before = At(second);
    Drag(Px(2.2f, 0.1f), {0, 10}, 20);  // inside its central half: picked, then dragged
    EXPECT_EQ(Selection::_selected.get(), second->gameObject());
    EXPECT_GT(At(second).y, before.y + 0.5f);
    EXPECT_NEAR(At(first).y, 0, 0.05f) << "once another ship is picked, the first no longer follows";
}

TEST_F(PlayerControlsTest, AShipThatIsNoPlayerIsDraggedOnlyWhileNoPlayerIsRegistered) {
    S::PlayerControls* loner = Ship(Mode::Swipe, {0, 0, 0}, nullptr, false);
    EXPECT_FALSE(Selection::_selected) << "it cannot select itself";
    Drag(Px(1, 1), {8, 0}, 20);
    EXPECT_GT(At(loner).x, 0.5f) << "the drag falls back on the ship itself";

    S::PlayerControls* player = Ship(Mode::Swipe, {0, -4, 0});
    fw.Step(120);
    const float x = At(loner).x;
    Tap(Px(x, 0));
    Drag(Px(x, 0), {8, 0}, 20);
    EXPECT_EQ(Selection::_selected.get(), player->gameObject()) << "touching it does not pick it";
    EXPECT_NEAR(At(loner).x, x, 0.05f);
    EXPECT_GT(At(player).x, 0.5f);
}

TEST_F(PlayerControlsTest, ASwipedShipWithItsXLockedMovesOnlyUpAndFacesUp) {
    S::PlayerControls* c =
        Ship(Mode::Swipe, {0, 0, 0}, [](S::PlayerControls& p) { p.swipeSettings.horizontal = false; });
    Drag(Px(0, 0), {2, 8}, 40);
    EXPECT_EQ(At(c).x, 0);
    EXPECT_GT(At(c).y, 0.5f);
    EXPECT_NEAR(Heading(c), 90, 1) << "the heading follows the vertical motion";
}

TEST_F(PlayerControlsTest, ASwipedShipStopsAtTheViewsRightEdgeAndLosesItsXVelocity) {
    S::PlayerControls* c =
        Ship(Mode::Swipe, {3, 0, 0}, [](S::PlayerControls& p) { p.swipeSettings.rotation = false; });
    Drag(Px(0, 0), {30, 0}, 10, false);
    fw.Step(60);
    EXPECT_FLOAT_EQ(At(c).x, 4.5f);
    EXPECT_EQ(c->swipeSettings.velocity.x, 0);
}

TEST_F(PlayerControlsTest, AZigZagShipCirclesFliesStraightWhileHeldAndTurnsBackOnRelease) {
    S::PlayerControls* c = Ship(Mode::ZigZag, {0, 0, 0});
    fw.Step(54);  // 0.9 s counter-clockwise at 100 degrees a second
    EXPECT_NEAR(Heading(c), 90, 0.1f);
    const Vector3 p = At(c);
    fw.Step(6);
    EXPECT_NEAR(glm::distance(p, At(c)), 0.1f, 1e-3) << "one unit a second along its nose";

    fw.game().input().PointerDown(0, Px(0, 0));
    fw.Step();
    const float held = Heading(c);
    fw.Step(30);
    EXPECT_FLOAT_EQ(Heading(c), held) << "straight while held";
    fw.game().input().PointerUp(0, Px(0, 0));
    fw.Step(31);
    EXPECT_NEAR(Heading(c), held - 31 * 100 / 60.f, 0.01f) << "clockwise from the release on";
    EXPECT_EQ(c->zigZagSettings._direction, -1);

    // The control key acts as the pointer: the next press and release reverse again.
    c->zigZagSettings.controlKey = KeyCode::Space;
    fw.game().input().KeyDown(KeyCode::Space);
    fw.Step();
    EXPECT_EQ(c->zigZagSettings._direction, 0);
    fw.game().input().KeyUp(KeyCode::Space);
    fw.Step();
    EXPECT_EQ(c->zigZagSettings._direction, 1);
}

TEST_F(PlayerControlsTest, WasdMovesByTheAxesScaledByTheCommonSpeedAndStaysInView) {
    S::PlayerControls* slow = Ship(Mode::WASD, {0, 2, 0});
    S::PlayerControls* fast = Ship(Mode::WASD, {0, -2, 0}, [](S::PlayerControls& p) { p.speed = 2; });
    fw.game().input().KeyDown(KeyCode::D);
    fw.game().input().KeyDown(KeyCode::S);
    fw.Step(20);
    EXPECT_GT(At(slow).x, 0.3f);
    EXPECT_NEAR(At(fast).x, 2 * At(slow).x, 1e-4);
    EXPECT_NEAR(2 - At(slow).y, At(slow).x, 1e-4) << "both axes alike";
    fw.Step(120);
    EXPECT_FLOAT_EQ(At(fast).x, 4.5f);
    EXPECT_FLOAT_EQ(At(fast).y, -8);
}

TEST_F(PlayerControlsTest, TheMouseShipEasesTowardsThePointerOnlyWhileTheButtonIsHeld) {
    S::PlayerControls* c = Ship(Mode::Mouse, {0, 0, 0}, [](S::PlayerControls& p) {
        p.speed = 5;  // not used by this mode
        p.mouseSettings.vertical = false;
    });
    fw.game().input().MouseMove(Px(3, 2));
    fw.Step(10);
    EXPECT_EQ(At(c), Vector3(0, 0, 0));
    fw.game().input().PointerDown(0, Px(3, 2));
    fw.Step(16);
    EXPECT_NEAR(At(c).x, 3 * (1 - std::pow(15 / 16.f, 16.f)), 1e-3) << "a sixteenth of the way each frame";
    EXPECT_EQ(At(c).y, 0);
}

TEST_F(PlayerControlsTest, ARocketReachesTheTopSpeedWhereThrustMeetsFrictionAndTurnsWithoutBounds) {
    S::PlayerControls* c = Ship(Mode::Rocket, {0, 0, 0});
    fw.game().input().KeyDown(KeyCode::W);
    fw.Step(600);
    EXPECT_NEAR(glm::length(c->rocketSettings.velocity), 10, 0.05f) << "speed × common speed / friction";
    EXPECT_GT(At(c).x, 40) << "no bounds in this mode";
    EXPECT_NEAR(At(c).y, 0, 1e-3);
    fw.game().input().KeyDown(KeyCode::D);
    fw.Step(30);
    EXPECT_LT(Heading(c), -20) << "a positive turning axis turns clockwise";
}

}  // namespace
