/*
 * Forwards timeline calls to the sequence behind a handle, looking it up afresh each time and
 * returning the handle so that calls can be chained.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/Sequence.h"

namespace engine {

Sequence* SequenceHandle::sequence() const {
    // A handle can be made from one to any kind of tween; the cast gives null for other kinds and
    // for a null tween, and the building calls then do nothing.
    return dynamic_cast<Sequence*>(get());
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // A null tween is passed on, and Sequence refuses it with a warning. The chain continues even
    // when a part is refused.
    if (Sequence* s = sequence()) s->Append(tween.get());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    if (Sequence* s = sequence()) s->Join(tween.get());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float time, const TweenHandle& tween) const {
    if (Sequence* s = sequence()) s->Insert(time, tween.get());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (Sequence* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (Sequence* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> callback) const {
    if (Sequence* s = sequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
