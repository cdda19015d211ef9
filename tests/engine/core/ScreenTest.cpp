// The screen inside the frame: the whole frame, or the largest rectangle of the play
// aspect centred in it, and frame points counted from that rectangle's bottom-left.

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using engine::PixelBox;
using engine::Screen;
using engine::Vector2;

namespace {

struct Restore {
    int width = Screen::frameWidth(), height = Screen::frameHeight();
    float aspect = Screen::playAspect();
    ~Restore() {
        Screen::SetPlayAspect(aspect);
        Screen::SetSize(width, height);
    }
};

}  // namespace

TEST(ScreenTest, APlayAspectLetterboxesEveryOtherFrameShape) {
    struct Case {
        float aspect;
        int frameWidth, frameHeight;
        PixelBox area;
    };
    const float portrait = 9.f / 16.f;
    const std::vector<Case> cases = {
        {portrait, 540, 960, {0, 0, 540, 960}},    {portrait, 1080, 1920, {0, 0, 1080, 1920}},
        {portrait, 960, 540, {328, 0, 304, 540}},   // landscape: bars left and right
        {portrait, 600, 960, {30, 0, 540, 960}},    // a little wide
        {portrait, 540, 1170, {0, 105, 540, 960}},  // a tall phone: bars above and below
        {portrait, 541, 960, {0, 0, 540, 960}},     // whole pixels, the odd one on the right
        {0, 960, 540, {0, 0, 960, 540}},            // no play aspect: the whole frame
    };
    Restore restore;
    for (const Case& c : cases) {
        Screen::SetPlayAspect(c.aspect);
        Screen::SetSize(c.frameWidth, c.frameHeight);
        SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight << " aspect " << c.aspect);
        EXPECT_EQ(Screen::area(), c.area);
        EXPECT_EQ(Screen::width(), c.area.width);
        EXPECT_EQ(Screen::height(), c.area.height);
        EXPECT_EQ(Screen::frameWidth(), c.frameWidth);
    }
}

TEST(ScreenTest, FramePointsCountFromTheScreensBottomLeftCorner) {
    Restore restore;
    Screen::SetPlayAspect(9.f / 16.f);
    Screen::SetSize(960, 540);
    const std::vector<std::pair<Vector2, Vector2>> cases = {
        {{480, 270}, {152, 270}},  // the frame's centre is the screen's
        {{328, 540}, {0, 0}},      // the screen's bottom-left corner
        {{632, 0}, {304, 540}},    // its top-right corner
        {{10, 10}, {-318, 530}},   // over the left bar: outside the screen
    };
    for (const auto& [frame, screen] : cases) {
        const Vector2 got = Screen::FrameToScreen(frame);
        EXPECT_FLOAT_EQ(got.x, screen.x) << frame.x << "," << frame.y;
        EXPECT_FLOAT_EQ(got.y, screen.y) << frame.x << "," << frame.y;
    }
}
