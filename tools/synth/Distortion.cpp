#include "tools/synth/Distortion.h"

#include <cmath>

namespace synth {

// The make-up gain keeps a full-scale input at full scale, whatever the drive.
Distortion::Distortion(double drive, double mix)
    : drive_(drive), mix_(mix), makeup_(1.0 / std::tanh(drive)) {}

float Distortion::Process(float x) const {
    const double shaped = std::tanh(drive_ * x) * makeup_;
    return static_cast<float>(x + mix_ * (shaped - x));
}

}  // namespace synth
