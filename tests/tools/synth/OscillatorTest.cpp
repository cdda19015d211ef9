/*
 * Checks the raw oscillator one sample at a time, before envelopes or effects come into play.
 * Generate collects samples from a fresh oscillator, and RisingCrossings turns them into period
 * starts, from which the tests judge pitch. The periodic waves share one parameterised test for
 * offset, peak, duty and period. The two noise waves are checked by their statistics, their seed
 * and the samples at which they change.
 */
#include "tools/synth/Oscillator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {
namespace {

constexpr double kRate = 44100.0;

// Each call builds a new oscillator, so phase and noise state never carry over between calls, and
// equal arguments can be compared sample for sample.
std::vector<float> Generate(Wave wave, double frequency, size_t count, double duty = 0.5, uint64_t seed = 1) {
    Oscillator oscillator(wave, duty, seed);
    std::vector<float> out(count);
    for (float& s : out) s = oscillator.Next(frequency, kRate);
    return out;
}

// Sample indices where the signal goes from negative to non-negative.
std::vector<size_t> RisingCrossings(const std::vector<float>& x) {
    std::vector<size_t> at;
    // Starting at 1 means a wave that begins at zero, as the sine does, reports no crossing for
    // sample 0.
    for (size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) at.push_back(i);
    }
    return at;
}

TEST(OscillatorTest, SineAt440CrossesZeroWhereTheMathSays) {
    const auto x = Generate(Wave::Sine, 440.0, 44100);
    EXPECT_FLOAT_EQ(x[0], 0.0f);
    const auto rising = RisingCrossings(x);
    ASSERT_EQ(rising.size(), 439u);  // one second holds 440 periods; the first starts at sample 0
    for (size_t k = 0; k < rising.size(); ++k) {
        // The first expected crossing is 44100 / 440 = 100.23, which falls between samples, hence
        // the tolerance of one sample.
        const double expected = (k + 1) * kRate / 440.0;
        EXPECT_NEAR(static_cast<double>(rising[k]), expected, 1.0) << "crossing " << k;
    }
}

struct WaveCase {
    Wave wave;
    double duty;
    double highShare;  // share of samples above zero
};

void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << "wave " << static_cast<int>(c.wave) << ", duty " << c.duty;
}

class PeriodicWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(PeriodicWaveTest, HasNoOffsetFullScaleAndTheRightPeriod) {
    const auto [wave, duty, highShare] = GetParam();
    const auto x = Generate(wave, 220.0, 44100, duty);
    double sum = 0.0;
    float peak = 0.0f;
    size_t high = 0;
    for (float s : x) {
        sum += s;
        peak = std::max(peak, std::abs(s));
        if (s > 0.0f) ++high;
    }
    // A square at 25% duty swinging evenly between 1 and -1 would average -0.5, so passing here
    // takes a high level three times as far from zero as the low one.
    EXPECT_NEAR(sum / x.size(), 0.0, 0.01);
    EXPECT_NEAR(peak, 1.0, 0.12);
    EXPECT_NEAR(static_cast<double>(high) / x.size(), highShare, 0.02);
    // The period that begins on sample 0 may go uncounted, so 219 is as good as 220.
    EXPECT_NEAR(static_cast<double>(RisingCrossings(x).size()), 220.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Waves, PeriodicWaveTest,
                         ::testing::Values(WaveCase{Wave::Sine, 0.5, 0.5}, WaveCase{Wave::Square, 0.5, 0.5},
                                           WaveCase{Wave::Square, 0.25, 0.25}, WaveCase{Wave::Saw, 0.5, 0.5},
                                           WaveCase{Wave::Triangle, 0.5, 0.5}));

TEST(OscillatorTest, NoiseIsBoundedCentredAndSetBySeed) {
    const auto a = Generate(Wave::Noise, 0.0, 20000, 0.5, 7);
    const auto b = Generate(Wave::Noise, 0.0, 20000, 0.5, 7);
    const auto c = Generate(Wave::Noise, 0.0, 20000, 0.5, 8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double sum = 0.0;
    double squares = 0.0;
    for (float s : a) {
        ASSERT_GE(s, -1.0f);
        ASSERT_LT(s, 1.0f);
        sum += s;
        squares += s * s;
    }
    EXPECT_NEAR(sum / a.size(), 0.0, 0.02);
    // With the mean near zero, the mean square is the variance: (1 - -1)² / 12 = 1/3.
    EXPECT_NEAR(squares / a.size(), 1.0 / 3.0, 0.02);  // the variance of a uniform [-1, 1)
}

TEST(OscillatorTest, SteppedNoiseHoldsEachValueForOnePeriod) {
    // Frequency over rate is exactly 1/64, which binary floating point holds without rounding, so
    // period ends can fall exactly on multiples of 64.
    const auto x = Generate(Wave::SteppedNoise, kRate / 64.0, 1024);  // a period of exactly 64 samples
    size_t changes = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        if (x[i] != x[i - 1]) {
            EXPECT_EQ(i % 64, 0u) << "changed inside a period at " << i;
            ++changes;
        }
    }
    // 1024 samples hold 16 periods and so 15 inner boundaries; 14 leaves room for one pair of
    // neighbours drawing the same value.
    EXPECT_GE(changes, 14u);
}

}  // namespace
}  // namespace synth
