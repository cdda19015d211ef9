/*
 * Turns cutoff and Q into coefficients, then solves the band and low outputs together from two
 * stored states for each sample. The high-pass is what remains of the input without them.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void Biquad::SetCutoff(double hz, double q, double rate) {
    // The tangent blows up at half the sample rate; at 44100 the limit is 21609 Hz.
    const double clamped = std::clamp(hz, 1.0, 0.49 * rate);
    const double g = std::tan(std::numbers::pi * clamped / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Biquad::Process(float x) {
    const double v3 = x - s2_;
    const double band = a1_ * s1_ + a2_ * v3;
    const double low = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2.0 * band - s1_;
    s2_ = 2.0 * low - s2_;
    switch (mode_) {
        case Mode::Lowpass:
            return static_cast<float>(low);
        case Mode::Highpass:
            return static_cast<float>(x - k_ * band - low);
        case Mode::Bandpass:
            return static_cast<float>(k_ * band);
    }
    return 0.0f;
}

}  // namespace synth
