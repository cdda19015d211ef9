#pragma once
// SequenceHandle: a TweenHandle to a Sequence, with the calls that build its timeline.
//
//   auto seq = engine::CreateSequence();
//   for (Transform* group : groups) seq.Append(engine::DoLocalMoveY(group, -10.f, 2.f));
//
// Build the timeline in the frame the sequence is created: a sequence that has started
// refuses new parts.

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class Sequence;

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const TweenHandle& h) : TweenHandle(h) {}

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float time, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float time, std::function<void()> callback) const;

private:
    Sequence* sequence() const;
};

}  // namespace engine
