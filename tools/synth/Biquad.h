#pragma once
// Two-pole (12 dB per octave) low-, high- or band-pass with resonance. It has the response of
// the bilinear-transform biquad but runs in state-variable form, which stays stable and smooth
// while the cutoff sweeps from sample to sample.

namespace synth {

class Biquad {
public:
    enum class Mode { Lowpass, Highpass, Bandpass };

    explicit Biquad(Mode mode) : mode_(mode) {}

    // `q` 0.707 is the flat Butterworth response; higher values ring at the cutoff.
    void SetCutoff(double hz, double q, double rate);
    float Process(float x);

private:
    Mode mode_;
    double k_ = 1.414;
    double a1_ = 1.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double s1_ = 0.0;
    double s2_ = 0.0;
};

}  // namespace synth
