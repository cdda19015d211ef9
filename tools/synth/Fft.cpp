/*
 * Reorders the input by bit-reversed index, then combines transforms of length 1 into 2, 4 and so
 * on up to the full size. The result is not scaled.
 */
#include "tools/synth/Fft.h"

#include <numbers>
#include <utility>

namespace synth {

void Fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // `j` counts upward with its bits mirrored. For 8 points this swaps 1 with 4 and 3 with 6; `i
    // < j` keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < length / 2; ++k) {
                const auto even = data[start + k];
                const auto odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace synth
