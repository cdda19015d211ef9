/*
 * Rounds to steps of 1 / 2^(bits - 1), 1/128 for 8 bits, once every `hold` calls.
 */
#include "tools/synth/Bitcrusher.h"

#include <cmath>

namespace synth {

Bitcrusher::Bitcrusher(int bits, int hold) : levels_(std::ldexp(1.0, bits - 1)), hold_(hold) {}

float Bitcrusher::Process(float x) {
    if (count_ == 0) held_ = static_cast<float>(std::round(x * levels_) / levels_);
    count_ = (count_ + 1) % hold_;
    return held_;
}

}  // namespace synth
