#pragma once
// A timeline of tweens and callbacks played as one tween. The tweens in it are driven by
// the sequence, not by the system: they start when the timeline reaches them, take
// their start values then, and follow the sequence's pauses, loops and easing. A
// sequence's own easing defaults to Linear so that its parts keep their timing.
//
// Loops replay the whole timeline: Restart puts every part back to its start before the
// next loop, Yoyo plays the timeline backwards. Incremental counts as Restart here.

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    static constexpr int kPoolKind = 3;
    Sequence();

    // Each returns false (with a warning) when the tween cannot be added: it is already
    // playing or in a sequence, or this sequence has started.
    bool Append(Tween* tween);
    // At the same time as the last tween, interval or callback added.
    bool Join(Tween* tween);
    bool Insert(float time, Tween* tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

protected:
    void Capture() override {}
    void Apply(float eased, int increment) override;
    void OnLoopEnd(int loop) override;
    void Rewind() override;
    void OnKilled(bool callbacks) override;
    void ResetState() override;

private:
    struct Item {
        float start = 0;
        TweenId tween;      // a tween, or
        int callback = -1;  // an index into callbacks_
    };
    bool CanAdd(const Tween* tween, const char* what);
    bool Add(float start, Tween* tween, const char* what);
    bool CanChange(const char* what) const;
    void DriveTo(float position, bool callbacks);
    void DriveItem(Item& item, float position, bool forward, bool callbacks);
    void RewindParts();

    std::vector<Item> items_;
    std::vector<std::function<void()>> callbacks_;
    float lastStart_ = 0;  // where Join places
    float driven_ = -1;    // the timeline position last shown; negative before the first
};

}  // namespace engine
