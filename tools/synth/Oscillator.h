#pragma once
// One oscillator: a phase accumulator and a wave shape. Square and saw are band-limited with
// polynomial steps so high notes do not alias into noise.

#include "tools/synth/Random.h"

#include <cstdint>

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise, SteppedNoise };

class Oscillator {
public:
    // `duty` is the high share of a square's period; `seed` drives the noise waves.
    Oscillator(Wave wave, double duty, uint64_t seed);

    // The next sample at `frequency` Hz for a stream of `rate` samples a second. Stepped noise
    // draws a new value `frequency` times a second, the classic pitched crunch.
    float Next(double frequency, double rate);

private:
    float Square(double dt) const;
    float Saw(double dt) const;
    float Triangle() const;

    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    float held_ = 0.0f;
    Xorshift random_;
};

}  // namespace synth
