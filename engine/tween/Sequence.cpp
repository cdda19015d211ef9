/*
 * Plays tweens and callbacks on one timeline by moving a position and passing each move on to the
 * parts. The building calls fill items_ and stretch duration_ until the sequence starts; from then
 * on Apply and OnLoopEnd reach the parts through DriveTo and DriveItem. driven_ holds the last
 * position, and comparing it with the new one gives the direction and the callbacks crossed.
 * Tweens are kept by id and looked up at each use, so one that is gone is skipped.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

bool Sequence::CanChange(const char* what) const {
    if (!started()) return true;
    Log::Warning("Sequence.{} ignored: the sequence has already started", what);
    return false;
}

bool Sequence::CanAdd(const Tween* tween, const char* what) {
    if (!CanChange(what)) return false;
    if (!tween || tween->killed()) {
        Log::Warning("Sequence.{} ignored: the tween is gone", what);
        return false;
    }
    if (tween->parent() || tween->started()) {
        Log::Warning("Sequence.{} ignored: the tween is already playing or in a sequence", what);
        return false;
    }
    // Walks up the parents too: if A is already inside B, adding B to A is refused.
    for (const Tween* t = this; t; t = t->parent())
        if (t == tween) {
            Log::Warning("Sequence.{} ignored: a sequence cannot contain itself", what);
            return false;
        }
    return true;
}

bool Sequence::Add(float start, Tween* tween, const char* what) {
    if (!CanAdd(tween, what)) return false;
    // An endless part has an infinite span, which would make duration_ infinite as well.
    if (tween->loops() < 0) {
        Log::Warning("Sequence.{}: a tween in a sequence cannot loop forever; it plays once", what);
        tween->SetLoops(1, LoopType::Restart);
    }
    // The span is needed now, but a speed becomes a duration only when the tween starts and its
    // distance is known.
    if (tween->speedBased()) {
        Log::Warning(
            "Sequence.{}: a tween in a sequence cannot be speed-based; its speed is used as a duration",
            what);
        tween->SetSpeedBased(false);
    }
    tween->parent_ = this;
    items_.push_back({start, tween->id(), -1});
    lastStart_ = start;
    // Append of 2 s and then 1 s gives starts 0 and 2 and a duration of 3; a Join of 4 s then
    // starts at 2 and stretches the duration to 6. The span is read only here, so a part's delay
    // and loops must be set before it is added.
    duration_ = std::max(duration_, start + tween->span());
    return true;
}

bool Sequence::Append(Tween* tween) {
    return Add(duration_, tween, "Append");
}
bool Sequence::Join(Tween* tween) {
    return Add(lastStart_, tween, "Join");
}
bool Sequence::Insert(float time, Tween* tween) {
    return Add(std::max(time, 0.f), tween, "Insert");
}

void Sequence::AppendInterval(float seconds) {
    if (!CanChange("AppendInterval")) return;
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.f);
}

void Sequence::PrependInterval(float seconds) {
    if (!CanChange("PrependInterval")) return;
    seconds = std::max(seconds, 0.f);
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) {
    if (!CanChange("AppendCallback")) return;
    InsertCallback(duration_, std::move(callback));
}

void Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!CanChange("InsertCallback")) return;
    time = std::max(time, 0.f);
    items_.push_back({time, {}, static_cast<int>(callbacks_.size())});
    callbacks_.push_back(std::move(callback));
    lastStart_ = time;
    duration_ = std::max(duration_, time);
}

void Sequence::Apply(float eased, int /*increment*/) {
    DriveTo(eased * duration_, !silent_);
}

void Sequence::DriveItem(Item& item, float position, bool forward, bool callbacks) {
    if (item.callback >= 0) {
        // The range leaves out the old position and includes the new one, so a callback fires once
        // even when a move stops exactly on it and the next goes on from there.
        const bool crossed = forward ? driven_ < item.start && item.start <= position
                                     : position <= item.start && item.start < driven_;
        if (crossed && callbacks) Fire(callbacks_[static_cast<size_t>(item.callback)]);
        return;
    }
    Tween* part = system_->Find(item.tween);
    if (!part) return;
    if (!part->TargetAlive()) {
        system_->Drop(part);
        return;
    }
    // Before the part's start the time is negative: a part that has not started ignores it, and
    // one that has shows its start again. Past its end it holds its last point.
    part->GotoElapsed(std::min(position - item.start, part->span()), callbacks);
}

void Sequence::DriveTo(float position, bool callbacks) {
    if (position == driven_) return;
    const bool forward = position > driven_;
    const size_t n = items_.size();
    // Going backwards visits the items in reverse, so a rewind to 0 ends with the part added
    // first, whose start value stays on a property that several parts share. A callback can kill
    // the sequence, hence the check at each step.
    for (size_t k = 0; k < n && !killed(); ++k)
        DriveItem(items_[forward ? k : n - 1 - k], position, forward, callbacks);
    driven_ = position;
}

void Sequence::RewindParts() {
    if (driven_ > 0) DriveTo(0.f, false);
    // A negative position lets a callback at time 0 count as crossed again in the next run.
    driven_ = -1;
}

void Sequence::OnLoopEnd(int loop) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Finishes the loop first, so that a large time step still reaches the parts and callbacks
    // near its end.
    DriveTo(backwards ? 0.f : duration_, !silent_);
    if (loopType_ != LoopType::Yoyo) RewindParts();
}

void Sequence::Rewind() {
    RewindParts();
}

void Sequence::OnKilled(bool callbacks) {
    for (const Item& item : items_) {
        Tween* part = item.callback < 0 ? system_->Find(item.tween) : nullptr;
        if (!part) continue;
        if (callbacks)
            system_->Kill(part, false);
        else
            system_->Drop(part);
    }
}

void Sequence::ResetState() {
    Tween::ResetState();
    // Must follow the base reset, which sets OutQuad.
    ease_ = Ease::Linear;
    items_.clear();
    callbacks_.clear();
    lastStart_ = 0;
    driven_ = -1;
}

}  // namespace engine
