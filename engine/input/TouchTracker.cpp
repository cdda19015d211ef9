/*
 * Keeps one slot per finger and turns presses, moves and releases into the frame's list of
 * touches. BeginFrame drops the slots released in the frame before and notes the starting
 * positions, Down, Move and Up change the slots, and EndFrame works out phases and travel. A false
 * result means the event has to be offered again in a later frame.
 */
#include "engine/input/TouchTracker.h"

#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kExpectedFingers = 10;

}  // namespace

TouchTracker::TouchTracker() {
    slots_.reserve(kExpectedFingers);
    reported_.reserve(kExpectedFingers);
}

void TouchTracker::BeginFrame(double now) {
    now_ = now;
    // Released slots last until here, so an ended touch is reported for one frame.
    std::erase_if(slots_, [](const Slot& s) { return !s.held; });
    for (Slot& s : slots_) {
        s.framePosition = s.touch.position;
        s.changedThisFrame = false;
    }
}

TouchTracker::Slot* TouchTracker::Find(int fingerId) {
    for (Slot& s : slots_)
        if (s.touch.fingerId == fingerId) return &s;
    return nullptr;
}

// Continues the count when the press is both soon after the last release and close to it: after a
// tap counted 1, the next gives 2. The radius is in inches, so it covers the same distance on any
// density that dpi() reports correctly.
int TouchTracker::TapCountFor(Vector2 position) const {
    const float radius = kMultiTapInches * Screen::dpi();
    const bool quick = now_ - lastEndTime_ <= kMultiTapSeconds;
    const bool near = glm::distance(position, lastEndPosition_) <= radius;
    return quick && near ? lastTapCount_ + 1 : 1;
}

bool TouchTracker::Down(int fingerId, Vector2 position) {
    if (Slot* s = Find(fingerId)) {
        if (!s->held) return false;  // released this frame: the new touch begins next frame
        s->touch.position = position;
        return true;
    }
    Slot& s = slots_.emplace_back();
    s.touch.fingerId = fingerId;
    s.touch.position = position;
    s.touch.tapCount = TapCountFor(position);
    s.framePosition = position;
    s.lastChange = now_;
    return true;
}

bool TouchTracker::Move(int fingerId, Vector2 position) {
    Slot* s = Find(fingerId);
    if (!s) return true;  // motion of a finger we never saw go down
    if (!s->held) return false;
    s->touch.position = position;
    return true;
}

bool TouchTracker::Up(int fingerId, Vector2 position, bool cancelled) {
    Slot* s = Find(fingerId);
    if (!s) return true;
    // A release in the frame of the press has to wait, or the touch would never be reported as
    // begun.
    if (!s->held || s->changedThisFrame) return false;
    s->touch.position = position;
    s->held = false;
    s->cancelled = cancelled;
    s->changedThisFrame = true;
    lastEndTime_ = now_;
    lastEndPosition_ = position;
    lastTapCount_ = s->touch.tapCount;
    return true;
}

void TouchTracker::EndFrame() {
    reported_.clear();
    for (Slot& s : slots_) {
        Touch& t = s.touch;
        const bool began = s.held && s.changedThisFrame;
        // Movement in the frame of the press is left out of the travel.
        t.deltaPosition = began ? Vector2(0.f, 0.f) : t.position - s.framePosition;
        if (began) {
            t.phase = TouchPhase::Began;
        } else if (!s.held) {
            t.phase = s.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            t.phase = t.deltaPosition != Vector2(0.f, 0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // Measured before lastChange moves on, so a touch that rests and then moves reports the
        // whole pause.
        t.deltaTime = static_cast<float>(now_ - s.lastChange);
        if (t.phase == TouchPhase::Moved) s.lastChange = now_;
        reported_.push_back(t);
    }
}

bool TouchTracker::anyHeld() const {
    // Slots released this frame are still present and must not count.
    return std::ranges::any_of(slots_, [](const Slot& s) { return s.held; });
}

}  // namespace engine
