/*
 * Converts float samples to 16-bit integers in the order given.
 */
#include "tools/synth/Pcm.h"

#include <algorithm>
#include <cmath>

namespace synth {

Pcm Quantise(std::span<const float> samples, int rate, int channels) {
    Pcm pcm{rate, channels, {}};
    pcm.samples.reserve(samples.size());
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Full scale is 32767 on both sides, so -1 becomes -32767.
        pcm.samples.push_back(static_cast<int16_t>(std::lround(clipped * 32767.0f)));
    }
    return pcm;
}

}  // namespace synth
