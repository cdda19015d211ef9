#pragma once
// Tween: something that changes over time, owned by the TweenSystem. This base keeps
// the timeline shared by every kind: the delay, the loops, the easing, the play state
// and the callbacks. Kinds (value tweens, punches and shakes, paths, sequences) say how
// to capture their start and how to show a given point of one loop.
//
// Game code holds tweens through TweenHandle, which turns inert when the tween is gone.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Sequence;
class TweenSystem;

// A tween's place in its system: the slot and the slot's generation.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a tween
};

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings ------------------------------------------------------------------------
    void SetEase(Ease ease) { ease_ = ease; }
    // loops: -1 plays forever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // The duration given at creation becomes a speed in units per second.
    void SetSpeedBased(bool speedBased);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetId(std::string id) { stringId_ = std::move(id); }
    // The object the tween belongs to: it is dropped when that object is destroyed, and
    // TweenSystem::Kill(object) finds it.
    void SetTarget(const Object* target) { target_ = target ? target->handle() : ObjectHandle{}; }
    void OnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void OnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); }
    void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void OnKill(std::function<void()> fn) { onKill_ = std::move(fn); }

    // Control -------------------------------------------------------------------------
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the start (the delay included) and playing.
    void Restart();
    // Jumps to the end; a tween that loops forever cannot complete.
    void Complete();

    // State ---------------------------------------------------------------------------
    TweenId id() const { return id_; }
    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_ && !complete_ && !killed_; }
    bool speedBased() const { return speedBased_; }
    int loops() const { return loops_; }
    Sequence* parent() const { return parent_; }
    // Seconds played after the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    // The delay plus every loop: the time the tween takes inside a sequence.
    float span() const;

    // False once the target or the object behind the animated property is destroyed.
    bool TargetAlive() const;

    // Driving (the system and sequences) ----------------------------------------------
    // Moves on by dt seconds of the tween's clock.
    void Advance(float dt);
    // Shows the tween `t` seconds after it began playing, the delay included.
    void GotoElapsed(float t, bool callbacks);

protected:
    Tween() = default;

    // Reads the start values from the target.
    virtual void Capture() = 0;
    // Shows the eased fraction of one loop; `increment` counts the loops whose change
    // is carried over (Incremental loops).
    virtual void Apply(float eased, int increment) = 0;
    // The distance travelled in one loop, for speed-based tweens; negative when the
    // kind has no distance.
    virtual float SpeedDistance() const { return -1.f; }
    virtual bool PropertyAlive() const { return true; }
    // A loop ended and another follows.
    virtual void OnLoopEnd(int /*loop*/) {}
    // Shows the start again (Restart).
    virtual void Rewind() { Apply(EaseValue(ease_, 0.f), 0); }
    // The tween is being killed; `callbacks` is false when its target was destroyed.
    virtual void OnKilled(bool /*callbacks*/) {}
    // Back to a fresh tween, ready for reuse by the pool.
    virtual void ResetState();

    // Runs a callback, logging instead of propagating what it throws.
    void Fire(std::function<void()>& callback);

    TweenSystem* system_ = nullptr;
    // True while the tween is being shown without callbacks (parts rewound by a sequence).
    bool silent_ = false;
    float duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;

private:
    friend class TweenSystem;
    friend class Sequence;
    // Where a position falls: the loop, the fraction of it, whether it is the end, and
    // how many loops are over.
    struct LoopPoint {
        int loop;
        float fraction;
        bool atEnd;
        int completed;
    };
    bool Begin();
    LoopPoint Locate(float position) const;
    void SetPosition(float position, bool callbacks);
    // Fires the step and completion callbacks for a move that ended `loopsEnded` loops.
    void Report(int loopsEnded, bool atEnd);
    void MarkKilled() { killed_ = true; }

    TweenId id_;
    int loops_ = 1;
    float delay_ = 0;
    bool unscaled_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    std::string stringId_;
    ObjectHandle target_;
    std::function<void()> onStart_, onStepComplete_, onComplete_, onKill_;

    float elapsed_ = 0;   // since play began, the delay included
    float position_ = 0;  // after the delay, over all loops
    int completedLoops_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool killed_ = false;
    Sequence* parent_ = nullptr;
};

}  // namespace engine
