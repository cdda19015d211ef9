#pragma once
// Soft clipping: drives the signal into a tanh curve for grit and loudness, blended with the
// clean signal by `mix`.

namespace synth {

class Distortion {
public:
    Distortion(double drive, double mix);
    float Process(float x) const;

private:
    double drive_;
    double mix_;
    double makeup_;
};

}  // namespace synth
