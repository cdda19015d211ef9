#pragma once
// One-pole filter (6 dB per octave): a gentle low-pass, or its complement as a high-pass for
// taking out rumble and offset.

namespace synth {

class OnePole {
public:
    enum class Mode { Lowpass, Highpass };

    explicit OnePole(Mode mode) : mode_(mode) {}

    void SetCutoff(double hz, double rate);
    float Process(float x);

private:
    Mode mode_;
    double coefficient_ = 1.0;
    double state_ = 0.0;
};

}  // namespace synth
