#pragma once
// TweenSystem: owns every tween and advances them once a frame, after LateUpdate and
// before rendering. Game-time tweens follow the time scale (and stand still at 0);
// unscaled ones follow the unscaled clock.
//
// A tween whose target (or the object behind its property) has been destroyed is
// dropped at its next update, silently: no callbacks and no log. Killed tweens are
// recycled after the update, so running tweens cost no allocations.

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class TweenSystem final : public WorldSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system the tween factories use: the newest one still alive.
    static TweenSystem* Current();
    // Current(), or a warning (once until a system exists again) and none.
    static TweenSystem* Require();

    void AfterLateUpdate() override;

    // Kills the tweens whose target is `target` or, for a GameObject, one of its
    // components. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    void KillAll(bool complete = false);
    // Live tweens, those inside sequences included.
    size_t activeCount() const { return liveCount_; }

    // For the factories and handles ----------------------------------------------------
    uint32_t serial() const { return serial_; }
    template <class T>
    T* Create() {
        std::unique_ptr<Tween> tween = TakeSpare(T::kPoolKind);
        if (!tween) tween = std::make_unique<T>();
        return static_cast<T*>(Place(std::move(tween), T::kPoolKind));
    }
    // The live tween with this id, or none.
    Tween* Find(TweenId id) const;
    // Kills a tween (and the tweens of a sequence), firing OnKill; with `complete` it
    // jumps to the end first.
    void Kill(Tween* tween, bool complete);
    // Kills a tween whose target is gone: no callbacks.
    void Drop(Tween* tween);

private:
    static constexpr int kPoolKinds = 4;
    struct Slot {
        std::unique_ptr<Tween> tween;
        uint32_t generation = 1;
        int kind = 0;
    };
    std::unique_ptr<Tween> TakeSpare(int kind);
    Tween* Place(std::unique_ptr<Tween> tween, int kind);
    void Retire(Tween* tween, bool callbacks);
    void Sweep();

    uint32_t serial_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Tween*> order_;  // live and killed-but-not-swept tweens, in creation order
    std::vector<std::unique_ptr<Tween>> spares_[kPoolKinds];
    size_t liveCount_ = 0;
    bool updating_ = false;
    bool sweepNeeded_ = false;
};

}  // namespace engine
