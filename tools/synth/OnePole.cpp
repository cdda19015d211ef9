/*
 * Moves a stored state part of the way towards each input sample; what the state has not followed
 * is the high-pass.
 */
#include "tools/synth/OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void OnePole::SetCutoff(double hz, double rate) {
    // Keeps the cutoff below half the sample rate.
    const double clamped = std::clamp(hz, 1.0, 0.49 * rate);
    coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * clamped / rate);
}

float OnePole::Process(float x) {
    state_ += coefficient_ * (x - state_);
    if (mode_ == Mode::Lowpass) return static_cast<float>(state_);
    return static_cast<float>(x - state_);
}

}  // namespace synth
