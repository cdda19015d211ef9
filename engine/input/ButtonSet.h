#pragma once
// Held / pressed-this-frame / released-this-frame state of a fixed set of buttons (keys,
// mouse buttons). A button changes at most once per frame, so a press and release that
// arrive together are both seen: the caller keeps a change that has to wait and offers
// it again next frame.

#include <bitset>
#include <cstddef>

namespace engine {

template <size_t N>
class ButtonSet {
public:
    void BeginFrame() {
        previous_ = held_;
        changed_.reset();
    }
    // False when the change has to wait for the next frame.
    bool TrySet(size_t i, bool down) {
        if (i >= N || held_[i] == down) return true;
        if (changed_[i]) return false;
        held_[i] = down;
        changed_[i] = true;
        return true;
    }

    bool held(size_t i) const { return i < N && held_[i]; }
    bool pressed(size_t i) const { return i < N && held_[i] && !previous_[i]; }
    bool released(size_t i) const { return i < N && !held_[i] && previous_[i]; }
    bool anyHeld() const { return held_.any(); }
    bool anyPressed() const { return (held_ & ~previous_).any(); }

private:
    std::bitset<N> held_, previous_, changed_;
};

}  // namespace engine
