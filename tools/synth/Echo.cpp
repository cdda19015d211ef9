/*
 * Keeps the delay in a circular buffer: the slot about to be overwritten holds the sound from one
 * buffer length ago.
 */
#include "tools/synth/Echo.h"

#include <algorithm>
#include <cmath>

namespace synth {

// At least one slot, since Process indexes the buffer and wraps by its size.
Echo::Echo(double time, double feedback, double mix, double rate)
    : line_(std::max<size_t>(1, static_cast<size_t>(std::llround(time * rate)))),
      feedback_(feedback),
      mix_(mix) {}

float Echo::Process(float x) {
    const float delayed = line_[position_];
    line_[position_] = static_cast<float>(x + feedback_ * delayed);
    position_ = (position_ + 1) % line_.size();
    return static_cast<float>(x + mix_ * delayed);
}

}  // namespace synth
