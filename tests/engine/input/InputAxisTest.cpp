// The "Horizontal" and "Vertical" axes: raw values from arrows and WASD, smoothing
// towards the pressed direction, falling back to 0, snapping to 0 on reversal.

#include "InputTestSupport.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

using InputAxisTest = test::InputTest;

// One stretch of a case. An empty key list means that everything is released for that many frames.
struct Hold {
    std::vector<KeyCode> keys;  // held for the frames, all others released
    int frames;
};

struct AxisCase {
    const char* name;
    const char* axis;
    std::vector<Hold> holds;
    // Both values are those after the last hold: the smoothed one, then the raw direction of the
    // keys alone.
    float value;
    float raw;
};

// At 60 frames per second a step of 3 units per second is 0.05 per frame.
const AxisCase kCases[] = {
    {"right arrow rises at the sensitivity", "Horizontal", {{{KeyCode::RightArrow}, 10}}, 0.5f, 1},
    {"D is right too and stops at 1", "Horizontal", {{{KeyCode::D}, 30}}, 1.f, 1},
    {"left arrow goes negative", "Horizontal", {{{KeyCode::LeftArrow}, 4}}, -0.2f, -1},
    {"A is left", "Horizontal", {{{KeyCode::A}, 100}}, -1.f, -1},
    {"released falls back at the gravity", "Horizontal", {{{KeyCode::D}, 30}, {{}, 6}}, 0.7f, 0},
    {"falls back to 0 and stays", "Horizontal", {{{KeyCode::D}, 4}, {{}, 20}}, 0.f, 0},
    {"reversal snaps to 0 first", "Horizontal", {{{KeyCode::D}, 20}, {{KeyCode::A}, 2}}, -0.1f, -1},
    {"both directions cancel out",
     "Horizontal",
     {{{KeyCode::D}, 10}, {{KeyCode::D, KeyCode::LeftArrow}, 2}},
     0.4f,
     0},
    {"up arrow and W are up", "Vertical", {{{KeyCode::UpArrow}, 5}, {{KeyCode::W}, 5}}, 0.5f, 1},
    {"down arrow and S are down", "Vertical", {{{KeyCode::S}, 2}, {{KeyCode::DownArrow}, 2}}, -0.2f, -1},
    {"horizontal keys leave vertical alone", "Vertical", {{{KeyCode::D}, 10}}, 0.f, 0},
};

}  // namespace

TEST_F(InputAxisTest, AxesFollowTheirKeys) {
    std::vector<KeyCode> held;
    for (const AxisCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Keys left from the previous case are let go first. The 60 frames are then ample, since
        // falling from 1 to 0 at 0.05 per frame takes 20.
        for (KeyCode k : held) input.KeyUp(k);
        held.clear();
        Step(60);  // every case starts from rest
        for (const Hold& h : c.holds) {
            // Only the differences between two holds are sent, so a key in both stays down without
            // a second press. Going from UpArrow to W happens between two frames, so the axis
            // keeps rising: 10 frames of 0.05 make 0.5.
            for (KeyCode k : held)
                if (std::ranges::find(h.keys, k) == h.keys.end()) input.KeyUp(k);
            for (KeyCode k : h.keys)
                if (std::ranges::find(held, k) == held.end()) input.KeyDown(k);
            held = h.keys;
            Step(h.frames);
        }
        // In the reversal case D reaches 1 after 20 frames, then A snaps the value to 0 and two
        // steps bring it to -0.1. Without the snap it would read 0.9. The tolerance covers the
        // rounding of repeated steps.
        EXPECT_NEAR(Input::GetAxis(c.axis), c.value, 1e-4);
        // Raw values are whole numbers without smoothing, so they are compared exactly.
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    }
}

TEST_F(InputAxisTest, UnknownAxisIsReportedOnceAndReadsZero) {
    // D is held so that the real axis is above 0. A lookup that ignored the trailing space would
    // then return something other than 0.
    input.KeyDown(KeyCode::D);
    Step(10);
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Horizontal "), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal "), 0.f);
    EXPECT_EQ(Input::GetAxis("Horizontal "), 0.f);
    // Three reads, smoothed and raw, share one message for the same name.
    EXPECT_EQ(log.Count("Input axis 'Horizontal ' is not set up"), 1);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.f);
}
