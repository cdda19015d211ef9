#pragma once
// 16-bit PCM audio: what the game loads and what the tool writes.

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved by channel

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

// Rounds samples in [-1, 1] to 16 bits; anything beyond full scale is clipped.
Pcm Quantise(std::span<const float> samples, int rate, int channels);

}  // namespace synth
