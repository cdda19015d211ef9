/*
 * Checks the effect chain by running known signals through ApplyEffects and measuring what comes
 * out. The filters are judged by their steady gain on sine tones, the other effects by single
 * impulses or exact sample values. ApplyEffects changes the buffer in place, so a test measures or
 * copies whatever it needs beforehand. Its last argument says whether the sound loops, which
 * matters for an echo that runs past the end.
 */
#include "tools/synth/EffectChain.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace synth {
namespace {

constexpr double kRate = 44100.0;

std::vector<float> Sine(double frequency, size_t count, double amplitude = 1.0) {
    std::vector<float> x(count);
    for (size_t i = 0; i < count; ++i) {
        x[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / kRate));
    }
    return x;
}

// Covers the half-open range from up to but not including to. The range must not be empty, as the
// sum is divided by its length.
double Rms(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Steady-state gain in dB of a filter on a sine, skipping the settling time.
double GainDb(const FilterSpec& filter, double frequency) {
    auto x = Sine(frequency, 44100);
    // Must be taken before the filter overwrites x. Both measurements use the second half second
    // only, after the filter has settled, and their ratio cancels the sine's own level: half the
    // amplitude gives about -6 dB.
    const double before = Rms(x, 22050, x.size());
    ApplyEffects(x, {filter}, kRate, false);
    return 20.0 * std::log10(Rms(x, 22050, x.size()) / before);
}

struct FilterCase {
    FilterKind kind;
    double q;
    double frequency;  // of the test tone, against a 1 kHz cutoff
    double minDb;
    double maxDb;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FilterCase.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << "filter kind " << static_cast<int>(c.kind) << ", q " << c.q << ", tone " << c.frequency << " Hz";
}

class FilterResponseTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponseTest, PassesAndCutsWhereItShould) {
    const FilterCase c = GetParam();
    // With the cutoff fixed at 1 kHz, a tone's frequency alone sets its distance from it: 100 Hz
    // and 10 kHz are a decade to either side. A two-pole slope loses about 40 dB over a decade and
    // a one-pole slope about 20, and a Q of 4 at the cutoff gives 20 * log10(4), about 12 dB.
    const double db = GainDb(FilterSpec{c.kind, Ramp::Constant(1000.0), c.q}, c.frequency);
    EXPECT_GE(db, c.minDb);
    EXPECT_LE(db, c.maxDb);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterResponseTest,
                         ::testing::Values(
                             // Two-pole: -3 dB at the cutoff, 12 dB an octave beyond it.
                             FilterCase{FilterKind::Lowpass, 0.7071, 100.0, -0.1, 0.1},
                             FilterCase{FilterKind::Lowpass, 0.7071, 1000.0, -3.3, -2.7},
                             FilterCase{FilterKind::Lowpass, 0.7071, 10000.0, -48.0, -38.0},
                             FilterCase{FilterKind::Lowpass, 4.0, 1000.0, 11.0,
                                        13.0},  // resonance: gain Q at the cutoff
                             FilterCase{FilterKind::Highpass, 0.7071, 10000.0, -0.1, 0.1},
                             FilterCase{FilterKind::Highpass, 0.7071, 1000.0, -3.3, -2.7},
                             FilterCase{FilterKind::Highpass, 0.7071, 100.0, -42.0, -38.0},
                             FilterCase{FilterKind::Bandpass, 0.7071, 1000.0, -0.2, 0.2},
                             FilterCase{FilterKind::Bandpass, 4.0, 4000.0, -30.0, -20.0},
                             // One-pole: -3 dB at the cutoff, 6 dB an octave.
                             FilterCase{FilterKind::Lowpass1, 0.7071, 1000.0, -3.6, -2.6},
                             FilterCase{FilterKind::Lowpass1, 0.7071, 10000.0, -22.0, -16.0},
                             FilterCase{FilterKind::Highpass1, 0.7071, 1000.0, -4.0, -3.2},
                             FilterCase{FilterKind::Highpass1, 0.7071, 100.0, -22.0, -19.0}));

TEST(FilterSweepTest, FallingLowpassLetsAToneThroughFirstAndCutsItLater) {
    auto x = Sine(2000.0, 44100);
    // A ramp time of 0 stretches the sweep over the whole second. Falling exponentially from 20000
    // to 100 Hz, the cutoff passes the 2000 Hz tone at about 0.43 s, so the first window lies well
    // before that point and the second well after it. An untouched sine has an RMS of about 0.71.
    const FilterSpec falling{FilterKind::Lowpass, Ramp{20000.0, 100.0, Curve::Exponential, 0.0}, 0.7071};
    ApplyEffects(x, {falling}, kRate, false);
    EXPECT_GT(Rms(x, 2000, 6000), 0.6);
    EXPECT_LT(Rms(x, 40000, 44100), 0.01);
}

TEST(EchoTest, RepeatsAnImpulseAfterEachDelayFadingByTheFeedback) {
    std::vector<float> x(1000);
    x[0] = 1.0f;
    // The delay is exactly 100 samples. The first repeat is the impulse times the mix of 0.4, and
    // each later one is multiplied by the feedback of 0.5: 0.4, 0.2, 0.1. The dry impulse stays at
    // 1.
    ApplyEffects(x, {EchoSpec{100.0 / kRate, 0.5, 0.4}}, kRate, false);
    EXPECT_FLOAT_EQ(x[0], 1.0f);
    EXPECT_FLOAT_EQ(x[100], 0.4f);
    EXPECT_FLOAT_EQ(x[200], 0.2f);
    EXPECT_FLOAT_EQ(x[300], 0.1f);
    EXPECT_FLOAT_EQ(x[150], 0.0f);
}

TEST(EchoTest, ALoopHearsTheEchoOfItsOwnEndAtItsStart) {
    std::vector<float> x(1000);
    x[950] = 1.0f;
    ApplyEffects(x, {EchoSpec{100.0 / kRate, 0.5, 0.4}}, kRate, true);
    EXPECT_FLOAT_EQ(x[50], 0.4f);  // 950 + 100 wraps to 50
    // The same input without looping: the echo falls past the end and must not show up at the
    // start.
    std::vector<float> once(1000);
    once[950] = 1.0f;
    ApplyEffects(once, {EchoSpec{100.0 / kRate, 0.5, 0.4}}, kRate, false);
    EXPECT_FLOAT_EQ(once[50], 0.0f);
}

TEST(BitcrushTest, KeepsFewLevelsAndHoldsSamples) {
    auto x = Sine(440.0, 4000, 0.9);
    ApplyEffects(x, {BitcrushSpec{3, 4}}, kRate, false);
    const std::set<float> levels(x.begin(), x.end());
    EXPECT_LE(levels.size(), 9u);  // 3 bits: -4/4 .. 4/4
    // Each block of four samples repeats its first one. The length of 4000 is a multiple of 4, so
    // x[i + 3] stays inside the buffer.
    for (size_t i = 0; i < x.size(); i += 4) {
        EXPECT_EQ(x[i + 1], x[i]);
        EXPECT_EQ(x[i + 3], x[i]);
    }
}

TEST(DistortTest, KeepsFullScaleAndLiftsQuietParts) {
    // Full scale in both directions and silence must come through unchanged, while the quiet 0.1
    // has to rise to more than three times its level.
    std::vector<float> x = {1.0f, -1.0f, 0.1f, 0.0f};
    ApplyEffects(x, {DistortSpec{4.0, 1.0}}, kRate, false);
    EXPECT_NEAR(x[0], 1.0f, 1e-6);
    EXPECT_NEAR(x[1], -1.0f, 1e-6);
    EXPECT_GT(x[2], 0.35f);
    EXPECT_FLOAT_EQ(x[3], 0.0f);
}

}  // namespace
}  // namespace synth
