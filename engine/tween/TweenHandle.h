#pragma once
// TweenHandle: how game code holds a tween. A small value (system, slot, generation)
// that finds its tween on every call; once the tween is killed, completed and
// auto-killed, or dropped with its target, the handle is inert: setters do nothing and
// queries answer as for no tween.
//
//   engine::DoMove(transform, {0, 5, 0}, 2.f).SetEase(engine::Ease::Linear).SetLoops(-1,
//   engine::LoopType::Yoyo);
//
// Timing settings and controls on a tween inside a sequence are ignored with a warning:
// the sequence drives it.

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(uint32_t systemSerial, TweenId id) : system_(systemSerial), id_(id) {}

    // The live tween, or none.
    Tween* get() const;
    explicit operator bool() const { return get() != nullptr; }

    // Settings, chained --------------------------------------------------------------
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetRelative(bool relative = true) const;
    // true: runs on the unscaled clock and keeps going at time scale 0.
    TweenHandle SetUpdate(bool unscaled) const;
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    TweenHandle SetAutoKill(bool autoKill) const;
    // Value and punch tweens only: plays from the end value back to the current one.
    TweenHandle From() const;
    TweenHandle SetId(std::string id) const;
    TweenHandle SetTarget(const Object* target) const;
    TweenHandle OnStart(std::function<void()> fn) const;
    TweenHandle OnStepComplete(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnKill(std::function<void()> fn) const;

    // Control --------------------------------------------------------------------------
    void Pause() const;
    void Play() const;
    void Restart() const;
    void Complete() const;
    void Kill(bool complete = false) const;

    // State ----------------------------------------------------------------------------
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;

    TweenId id() const { return id_; }

private:
    // The tween, unless it is gone or (with a warning) inside a sequence.
    Tween* Free(const char* what) const;

    uint32_t system_ = 0;
    TweenId id_;
};

}  // namespace engine
