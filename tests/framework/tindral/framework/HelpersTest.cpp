// Geometry and formatting helpers: their rounding and their edge cases.

#include "support/FrameworkWorld.h"

#include "framework/tindral/framework/CameraHelpers.h"
#include "framework/tindral/framework/Math2DHelpers.h"
#include "framework/tindral/framework/MathHelpers.h"
#include "framework/tindral/framework/RendererHelpers.h"
#include "framework/tindral/framework/StringHelpers.h"

#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace F = Quarnel::Tindral::Framework;
using engine::GameObject;
using engine::Vector3;

namespace {
// A sprite object of the given world size, centred at `at`.
GameObject* SpriteObject(const std::string& name, float w, float h, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    // The rect is in pixels and the tests count on 100 pixels per world unit, so a 2 by 1 ship
    // gets a rect of 200 by 100.
    r->sprite = {engine::Sprite::Create(nullptr, name, {0, 0, w * 100, h * 100}), name};
    return go;
}

// Compares both corners axis by axis within 1e-5. A failure names the box through `what` and the
// axis by its index, 0 to 2.
void ExpectBox(const engine::Bounds& b, Vector3 min, Vector3 max, const char* what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min()[i], min[i], 1e-5) << what << " min " << i;
        EXPECT_NEAR(b.max()[i], max[i], 1e-5) << what << " max " << i;
    }
}
}  // namespace

TEST(RendererHelpersTest, BoundsOfAnObjectAndItsChildren) {
    test::FrameworkWorld fw;
    GameObject* ship = SpriteObject("Ship", 2, 1, {0, 0, 0});
    EXPECT_EQ(F::RendererHelpers::GetSize(ship), engine::Vector2(2, 1));

    GameObject* parent = GameObject::Create("Parent");
    // The child is one unit wide around x = 3, so it spans 2.5 to 3.5. The expected box still
    // starts at x = 0, because a parent without a renderer adds its own position to the box.
    SpriteObject("Child", 1, 1, {3, 0, 0})->transform()->SetParent(parent->transform());
    ExpectBox(F::RendererHelpers::GetBounds(parent), {0, -0.5f, 0}, {3.5f, 0.5f, 0},
              "empty parent at the origin");

    // With nothing to measure, the box shrinks to a point at the object's position, not at the
    // origin.
    GameObject* lone = GameObject::Create("Lone");
    lone->transform()->SetPosition({4, 5, 0});
    ExpectBox(F::RendererHelpers::GetBounds(lone), {4, 5, 0}, {4, 5, 0}, "no renderer, no children");

    // A zero-wide renderer is ignored and the children measure it; grandchildren count
    // through a child without a renderer.
    GameObject* flat = SpriteObject("Flat", 0, 4, {0, 0, 0});
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetParent(flat->transform());
    SpriteObject("Grandchild", 2, 2, {-3, 0, 0})->transform()->SetParent(holder->transform());
    // The grandchild spans x from -4 to -2 and y from -1 to 1. The box reaches x = 0 because the
    // position of the objects above it counts, and the height of 4 does not: counted, y would run
    // from -2 to 2.
    ExpectBox(F::RendererHelpers::GetBounds(flat), {-4, -1, 0}, {0, 1, 0}, "measured by its descendants");

    ExpectBox(F::RendererHelpers::GetBounds(nullptr), {0, 0, 0}, {0, 0, 0}, "none");
}

TEST(CameraHelpersTest, ViewBoxAndPointerPosition) {
    test::FrameworkWorld fw;
    engine::Camera* cam = fw.game().AddCamera();
    cam->orthographicSize = 5;
    engine::Screen::SetSize(900, 1600);
    // Null makes the helper fall back to the scene's camera. The box is centred on that camera,
    // which is why the expected centre has z = -10.
    const engine::Bounds view = F::CameraHelpers::OrthographicBounds(nullptr);
    EXPECT_EQ(view.center, Vector3(0, 0, -10));
    // Half the height is the orthographic size, and half the width follows from the screen's
    // aspect: 5 * 900 / 1600 = 2.8125.
    EXPECT_NEAR(view.extents.x, 5 * 9.f / 16.f, 1e-5);
    EXPECT_FLOAT_EQ(view.extents.y, 5);
    EXPECT_FLOAT_EQ(view.extents.z, 0);
    // The pointer is given in pixels, so its world position depends on this size: 405 of 540 and
    // 720 of 960 are both three quarters.
    engine::Screen::SetSize(540, 960);

    cam->orthographicSize = 8;
    fw.game().input().MouseMove({405, 720});  // three quarters across and up
    fw.Step();
    // Size 8 gives half extents of 4.5 by 8 on this screen. Three quarters across is halfway from
    // the centre to the edge, hence 2.25 and 4.
    const Vector3 p = F::CameraHelpers::GetMousePosition(cam);
    EXPECT_NEAR(p.x, 2.25f, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4) << "on the plane z = 0";
}

TEST(CameraHelpersTest, WithoutACameraTheAnswerIsEmptyAndLogged) {
    test::FrameworkWorld fw;
    // The capture has to exist before the helpers are called, or their warnings would be missed.
    engine::LogCapture log;
    EXPECT_EQ(F::CameraHelpers::OrthographicBounds(nullptr), engine::Bounds{});
    // A zero vector is also a valid pointer position, so a caller can't tell the two apart by the
    // result; only the warning shows the difference.
    EXPECT_EQ(F::CameraHelpers::GetMousePosition(nullptr), Vector3(0, 0, 0));
    EXPECT_TRUE(log.Contains("there is no camera", engine::LogLevel::Warning));
}

TEST(Math2DHelpersTest, AngleFromBTowardsA) {
    test::FrameworkWorld fw;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // Each offset runs from b to a. Angles are in radians, counter-clockwise from the x axis:
    // straight down is -pi/2, and straight left is +pi, not -pi. The length of the offset has no
    // effect, as {0, -2} shows.
    const std::vector<std::pair<Vector3, float>> cases = {{{1, 0, 0}, 0},
                                                          {{0, 1, 0}, M_PI / 2},
                                                          {{-1, 0, 0}, M_PI},
                                                          {{0, -2, 0}, -M_PI / 2},
                                                          {{1, 1, 0}, M_PI / 4}};
    // b stands away from the origin so that a helper using a's position alone, without subtracting
    // b's, would fail.
    b->transform()->SetPosition({3, 3, 0});
    for (const auto& [offset, angle] : cases) {
        a->transform()->SetPosition(Vector3(3, 3, 0) + offset);
        EXPECT_NEAR(F::Math2DHelpers::GetAngle(a, b), angle, 1e-5);
    }
    // A missing object gives 0, the same value as an a directly to the right of b.
    EXPECT_EQ(F::Math2DHelpers::GetAngle(a, nullptr), 0);
}

TEST(Math2DHelpersTest, PointInsideRectCountsEdgesAsInside) {
    // The pivot is the share of the size that lies left of and below (x, y). With x = 0 and w = 2,
    // a pivot of 0.5 spans -1 to 1 and a pivot of 1 spans -2 to 0.
    struct Case {
        float px, py, x, y, w, h, pivotX, pivotY;
        bool inside;
    };
    // The last case is a rect without size: all its edges fall on (5, 5), so that one point still
    // counts as inside.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 2, 2, 0.5f, 0.5f, true}, {-0.1f, 0, 0, 0, 2, 2, 0, 0, false},
        {0, 0, 0, 0, 2, 2, 0, 0, true},       {2, 2, 0, 0, 2, 2, 0, 0, true},
        {2.01f, 1, 0, 0, 2, 2, 0, 0, false},  {-1, -1, 0, 0, 2, 2, 0.5f, 0.5f, true},
        {0, -0.01f, 0, 0, 2, 2, 1, 0, false}, {-2, 0, 0, 0, 2, 2, 1, 0, true},
        {5, 5, 5, 5, 0, 0, 0.5f, 0.5f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::Math2DHelpers::PointInsideRect(c.px, c.py, c.x, c.y, c.w, c.h, c.pivotX, c.pivotY),
                  c.inside)
            << c.px << "," << c.py << " pivot " << c.pivotX << "," << c.pivotY;
}

TEST(MathHelpersTest, DifIsAWholePercentageWithItsSuffix) {
    // The increase is given as a percentage of the current value, and halves round away from zero:
    // 1 on 8 is 12.5 and shows 13, 2 on 400 is 0.5 and shows 1. A current value of zero is not
    // refused: the division yields an infinity or NaN, which is spelled out and still gets the
    // suffix.
    const std::vector<std::tuple<float, float, std::string, std::string>> cases = {
        {4, 1, "%", "25%"},         {3, 1, "%", "33%"},  {3, 2, "%", "67%"},
        {8, 1, " more", "13 more"}, {200, 1, "", "1"},   {400, 2, "%", "1%"},
        {4, -1, "%", "-25%"},       {2, 0, "%", "0%"},   {0, 1, "%", "Infinity%"},
        {0, -1, "%", "-Infinity%"}, {0, 0, "%", "NaN%"},
    };
    for (const auto& [current, increase, suffix, text] : cases)
        EXPECT_EQ(F::MathHelpers::Dif(current, increase, suffix), text) << current << " + " << increase;
    // The result is the second point minus the first, (4 - 1, 0 - 2, 3 - 3), with no time
    // involved.
    EXPECT_EQ(F::MathHelpers::GetVelocity({1, 2, 3}, {4, 0, 3}), Vector3(3, -2, 0));
}

TEST(StringHelpersTest, FormatPadsWithZeros) {
    // Zeros go in front until the text has the given length. Longer text is not cut, and a width
    // of zero or less changes nothing. The text is not read as a number, so the zeros for "-5"
    // land before the minus sign.
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"7", 3, "007"}, {"1234", 3, "1234"}, {"123", 3, "123"}, {"", 2, "00"},
        {"5", 0, "5"},   {"5", -2, "5"},      {"-5", 4, "00-5"},
    };
    for (const auto& [text, chars, padded] : cases)
        EXPECT_EQ(F::StringHelpers::Format(text, chars), padded) << text << " " << chars;
}
