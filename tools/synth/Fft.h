#pragma once
// In-place radix-2 FFT for the analysis mode.

#include <complex>
#include <vector>

namespace synth {

// `data.size()` must be a power of two.
void Fft(std::vector<std::complex<double>>& data);

}  // namespace synth
