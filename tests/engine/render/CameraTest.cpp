// Orthographic conversions on the game's 9:16 screen and the choice of the main camera.

#include "RenderTestSupport.h"
#include "support/TestWorld.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares with a tolerance, because the conversions work in floats. The text names the
// conversion, which matters where one loop checks several of them.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static state shared by the tests, and one of them widens it. Setting it
    // before each test keeps them independent of their order.
    void SetUp() override { Screen::SetSize(540, 960); }
    test::TestWorld tw;
};

}  // namespace

// With a half height of 8 the half width is 8 * 540 / 960 = 4.5. Viewport and screen z carry the
// distance from the camera, which stands at z = -10. In the last case x is 0.5 + 2.25 / 9 = 0.75,
// or 405 px, y is 0.5 - 4 / 16 = 0.25, or 240 px, and z is 5 + 10 = 15.
TEST_F(CameraTest, PortraitScreenMapsWorldViewportAndScreenOntoEachOther) {
    Camera* camera = rendertest::MakeCamera(8.f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(camera->orthographicHalfWidth(), 4.5f);

    struct Case {
        Vector3 world, viewport, screen;
    } cases[] = {
        {{4.5f, 8, 0}, {1, 1, 10}, {540, 960, 10}},
        {{-4.5f, -8, 0}, {0, 0, 10}, {0, 0, 10}},
        {{0, 0, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
        {{2.25f, -4, 5}, {0.75f, 0.25f, 15}, {405, 240, 15}},
    };
    // Runs each row in both directions, so an error made alike in a conversion and its inverse
    // still fails against the fixed numbers.
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, "world to viewport");
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "world to screen");
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, "viewport to world");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, "screen to world");
        ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport, "screen to viewport");
    }
}

// The edges follow from the position: right 3 + 4.5 = 7.5, left 3 - 4.5 = -1.5, top -2 + 8 = 6.
// The bounds keep the camera's own z and have no depth.
TEST_F(CameraTest, MovedCameraCentresTheViewOnItsPosition) {
    Camera* camera = rendertest::MakeCamera(8.f, {3, -2, -10});
    ExpectNear(camera->WorldToViewportPoint({3, -2, 0}), {0.5f, 0.5f, 10}, "centre");
    ExpectNear(camera->WorldToViewportPoint({7.5f, 6, 0}), {1, 1, 10}, "top right");
    ExpectNear(camera->ViewportToWorldPoint({0, 1, 10}), {-1.5f, 6, 0}, "top left");
    const Bounds view = camera->viewBounds();
    ExpectNear(view.center, {3, -2, -10}, "view centre");
    ExpectNear(view.extents, {4.5f, 8, 0}, "view half size");
}

// The aspect is 1080 / 960 = 1.125, so the half width grows to 8 * 1.125 = 9 while the half height
// stays 8.
TEST_F(CameraTest, WiderScreenKeepsTheHalfHeightAndShowsMoreAtTheSides) {
    Screen::SetSize(1080, 960);
    Camera* camera = rendertest::MakeCamera(8.f);
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {9, 8, 0}, "top right");
}

TEST_F(CameraTest, TurnedCameraTurnsTheView) {
    Camera* camera = rendertest::MakeCamera(8.f, {0, 0, -10});
    camera->transform()->SetEulerAngles({0, 0, 90});
    // The view's up points along world -x.
    ExpectNear(camera->WorldToViewportPoint({-8, 0, 0}), {0.5f, 1, 10}, "top of the view");
}

// Orthographic rays are parallel: the pixel shifts the origin and leaves the direction alone. From
// z = -10, a distance of 10 reaches z = 0.
TEST_F(CameraTest, ScreenRayStartsOnTheCameraPlaneAndMeetsZeroAfterTheCameraDistance) {
    Camera* camera = rendertest::MakeCamera(8.f);
    const Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.origin, {4.5f, 8, -10}, "origin");
    ExpectNear(ray.direction, {0, 0, 1}, "direction");
    ExpectNear(ray.GetPoint(10), {4.5f, 8, 0}, "on z = 0");
}

// Builds up the candidates one at a time, so each check adds one rule to the choice.
TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject* plainObject = GameObject::Create("Plain");
    auto* plain = plainObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain) << "no tagged camera: the first enabled one";

    Camera* tagged = rendertest::MakeCamera();
    EXPECT_EQ(Camera::main(), tagged) << "the tag wins over creation order";

    Camera* second = rendertest::MakeCamera();
    EXPECT_EQ(Camera::main(), tagged) << "equal depth: the earlier one";
    second->depth = -1;
    EXPECT_EQ(Camera::main(), second) << "lower depth first";

    // Takes one camera out through its object and the other through the component, to cover both
    // ways. The untagged one is then the fallback again.
    second->gameObject()->SetActive(false);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain) << "inactive and disabled cameras do not count";

    plain->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
