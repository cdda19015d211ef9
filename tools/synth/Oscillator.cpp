#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Correction around a unit step of height 2 at phase 0, for a phase increment dt.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double u = t / dt;
        return u + u - u * u - 1.0;
    }
    if (t > 1.0 - dt) {
        const double u = (t - 1.0) / dt;
        return u * u + u + u + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

Oscillator::Oscillator(Wave wave, double duty, uint64_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.01, 0.99)), random_(seed) {
    if (wave_ == Wave::SteppedNoise) held_ = random_.NextSigned();
}

float Oscillator::Square(double dt) const {
    double value = phase_ < duty_ ? 1.0 : -1.0;
    value += PolyBlep(phase_, dt);
    value -= PolyBlep(Wrap(phase_ - duty_), dt);
    // Remove the offset a narrow pulse carries, then bring the taller side back to 1.
    const double offset = 2.0 * duty_ - 1.0;
    const double peak = 1.0 + std::abs(offset);
    return static_cast<float>((value - offset) / peak);
}

float Oscillator::Saw(double dt) const {
    // Shifted half a period so the wave starts at zero like the sine.
    const double shifted = Wrap(phase_ + 0.5);
    return static_cast<float>(2.0 * shifted - 1.0 - PolyBlep(shifted, dt));
}

float Oscillator::Triangle() const {
    return static_cast<float>(1.0 - 4.0 * std::abs(Wrap(phase_ + 0.25) - 0.5));
}

float Oscillator::Next(double frequency, double rate) {
    const double dt = std::clamp(frequency / rate, 0.0, 0.5);
    float value = 0.0f;
    switch (wave_) {
        case Wave::Sine:
            value = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
            break;
        case Wave::Square:
            value = Square(dt);
            break;
        case Wave::Saw:
            value = Saw(dt);
            break;
        case Wave::Triangle:
            value = Triangle();
            break;
        case Wave::Noise:
            value = random_.NextSigned();
            break;
        case Wave::SteppedNoise:
            value = held_;
            break;
    }
    const double next = phase_ + dt;
    if (next >= 1.0 && wave_ == Wave::SteppedNoise) held_ = random_.NextSigned();
    phase_ = Wrap(next);
    return value;
}

}  // namespace synth
