/*
 * Turns elapsed seconds into a point on a delayed, looped and eased timeline, and fires callbacks
 * on the way. Advance and sequences both enter through GotoElapsed, which begins the tween once
 * the delay is over; SetPosition then finds the loop, calls Apply and leaves the callbacks to
 * Report. A callback may kill the tween, so killed_ is checked again after one has run. Restart
 * leaves started_ set, so the start values are captured only once.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

#include <cmath>
#include <limits>

namespace engine {

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.f);
}

void Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0) return position_;
    // At the end every loop counts as completed, so the subtraction below would give 0 instead of
    // a full loop.
    if (complete_) return duration_;
    return position_ - duration_ * static_cast<float>(completedLoops_);
}

float Tween::span() const {
    return delay_ + Duration(true);
}

bool Tween::TargetAlive() const {
    if (target_.generation != 0 && !ObjectTable::Get(target_)) return false;
    return PropertyAlive();
}

void Tween::Fire(std::function<void()>& callback) {
    if (!callback) return;
    // Run a moved-out copy: the callback may replace itself or kill this tween.
    std::function<void()> fn = std::move(callback);
    // A moved-from function may still hold something; clearing it lets the last check tell whether
    // the callback set a new one.
    callback = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Tween callback failed: {}", e.what());
    }
    if (!callback) callback = std::move(fn);
}

void Tween::Advance(float dt) {
    if (!playing() || dt <= 0) return;
    GotoElapsed(elapsed_ + dt, true);
}

void Tween::GotoElapsed(float t, bool callbacks) {
    elapsed_ = t;
    // A tween still in its delay stays unstarted, so its start values are read late. One that has
    // started and is moved back shows its first point.
    if (t < delay_) {
        if (!started_) return;
        t = delay_;
    }
    if (!started_ && !Begin()) return;
    SetPosition(t - delay_, callbacks);
}

bool Tween::Begin() {
    Capture();
    if (speedBased_) {
        const float distance = SpeedDistance();
        const float speed = duration_;
        // Distance 10 at speed 5 gives 2 seconds. A negative distance leaves the duration as it
        // was.
        if (distance >= 0) duration_ = speed > 0 ? distance / speed : 0.f;
    }
    // A loop of no length cannot repeat forever.
    if (duration_ <= 0 && loops_ < 0) loops_ = 1;
    started_ = true;
    Fire(onStart_);
    return !killed_;
}

Tween::LoopPoint Tween::Locate(float position) const {
    const bool atEnd = loops_ >= 0 && position >= Duration(true);
    // The end belongs to the last loop: with 3 loops of 2 s, position 6 is loop 2 at fraction 1,
    // not loop 3 at 0. Position 5 is loop 2 at fraction 0.5 with 2 loops completed.
    if (atEnd || duration_ <= 0) return {std::max(loops_, 1) - 1, 1.f, atEnd, atEnd ? loops_ : 0};
    const int loop = static_cast<int>(std::floor(position / duration_));
    return {loop, (position - duration_ * static_cast<float>(loop)) / duration_, false, loop};
}

void Tween::SetPosition(float position, bool callbacks) {
    silent_ = !callbacks;
    position_ = std::clamp(position, 0.f, Duration(true));
    const LoopPoint at = Locate(position_);
    const int previous = completedLoops_;
    for (int k = previous; k < at.completed; ++k) {
        // One move may end several loops. The last loop is left out because Apply shows its end.
        if (loops_ < 0 || k + 1 < loops_) OnLoopEnd(k);
        if (killed_) return;
    }
    completedLoops_ = at.completed;
    const bool backwards = loopType_ == LoopType::Yoyo && at.loop % 2 == 1;
    Apply(EaseValue(ease_, backwards ? 1.f - at.fraction : at.fraction),
          loopType_ == LoopType::Incremental ? at.loop : 0);
    if (callbacks)
        Report(at.completed - previous, at.atEnd);
    else
        complete_ = at.atEnd;
}

void Tween::Report(int loopsEnded, bool atEnd) {
    for (int k = 0; k < loopsEnded && !killed_; ++k) Fire(onStepComplete_);
    if (killed_) return;
    // Staying at the end does not complete twice, but moving back clears complete_, so a part can
    // complete again when its sequence replays it.
    const bool finished = atEnd && !complete_;
    complete_ = atEnd;
    if (!finished) return;
    Fire(onComplete_);
    // A part is kept for its sequence, which may rewind and replay it.
    if (!killed_ && autoKill_ && !parent_) system_->Kill(this, false);
}

void Tween::Restart() {
    elapsed_ = 0;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
    if (started_) Rewind();
}

void Tween::Complete() {
    if (killed_ || loops_ < 0) return;
    if (!started_ && !Begin()) return;
    // Read after Begin, which can turn a speed into the real duration.
    elapsed_ = delay_ + Duration(true);
    SetPosition(Duration(true), true);
}

void Tween::ResetState() {
    system_ = nullptr;
    silent_ = false;
    duration_ = 0;
    ease_ = Ease::OutQuad;
    loopType_ = LoopType::Restart;
    relative_ = false;
    id_ = {};
    loops_ = 1;
    delay_ = 0;
    unscaled_ = false;
    speedBased_ = false;
    autoKill_ = true;
    stringId_.clear();
    target_ = {};
    onStart_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
    elapsed_ = 0;
    position_ = 0;
    completedLoops_ = 0;
    started_ = false;
    complete_ = false;
    playing_ = true;
    killed_ = false;
    parent_ = nullptr;
}

}  // namespace engine
