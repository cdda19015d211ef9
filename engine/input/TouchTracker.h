#pragma once
// The touches of the current frame, built from pointer events. A touch begins, then
// moves or rests, then ends (or is cancelled); the frame it ends in still reports it,
// the next frame drops it. A touch changes between held and released at most once per
// frame, so a tap that begins and ends between two frames shows as Began in one frame
// and Ended in the next: the caller keeps the release and offers it again next frame.

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <span>
#include <vector>

namespace engine {

class TouchTracker {
public:
    // Quick taps within this time and distance of the previous touch's end count up.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapInches = 0.25f;

    TouchTracker();

    // Drops the touches that ended last frame and starts a new frame at `now`
    // (unscaled seconds).
    void BeginFrame(double now);
    // Each returns false when the event has to wait for the next frame.
    bool Down(int fingerId, Vector2 position);
    bool Move(int fingerId, Vector2 position);
    bool Up(int fingerId, Vector2 position, bool cancelled);
    // Works out every touch's phase and travel for this frame.
    void EndFrame();

    std::span<const Touch> touches() const { return reported_; }
    // A touch exists that is not ending this frame.
    bool anyHeld() const;

private:
    struct Slot {
        Touch touch;
        Vector2 framePosition{0.f, 0.f};  // where the previous frame reported it
        double lastChange = 0;            // when it last began or moved
        bool held = true;
        bool cancelled = false;
        bool changedThisFrame = true;  // began or was released in this frame
    };
    Slot* Find(int fingerId);
    int TapCountFor(Vector2 position) const;

    std::vector<Slot> slots_;
    std::vector<Touch> reported_;
    double now_ = 0;
    double lastEndTime_ = -1e9;
    Vector2 lastEndPosition_{0.f, 0.f};
    int lastTapCount_ = 0;
};

}  // namespace engine
