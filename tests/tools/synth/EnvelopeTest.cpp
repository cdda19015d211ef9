/*
 * Checks the two time curves of the synthesiser by sampling them at chosen moments. An envelope is
 * built from its shape and the time the note is let go, and a ramp is asked for its value at a
 * time within a given span.
 */
#include "tools/synth/Envelope.h"
#include "tools/synth/Ramp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace synth {
namespace {

// Attack 0.01 s, decay 0.1 s, sustain level 0.4, release 0.2 s.
constexpr AdsrSpec kAdsr{0.01, 0.1, 0.4, 0.2};

TEST(EnvelopeTest, RisesDecaysToSustainHoldsAndReleasesToSilence) {
    // Let go at 0.5 s: the peak is at 0.01, the sustain starts at 0.11, and the release ends at
    // 0.5 + 0.2 = 0.7, which is also the length.
    const Envelope envelope(kAdsr, 0.5);
    EXPECT_DOUBLE_EQ(envelope.At(0.0), 0.0);
    EXPECT_NEAR(envelope.At(0.005), 0.5, 1e-9);
    EXPECT_NEAR(envelope.At(0.01), 1.0, 1e-6);
    const double midDecay = envelope.At(0.06);
    EXPECT_GT(midDecay, 0.4);
    EXPECT_LT(midDecay, 1.0);
    EXPECT_NEAR(envelope.At(0.11), 0.4, 1e-9);
    EXPECT_NEAR(envelope.At(0.49), 0.4, 1e-9);
    EXPECT_LT(envelope.At(0.6), 0.4);
    EXPECT_NEAR(envelope.At(0.7), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(envelope.At(0.8), 0.0);
    EXPECT_DOUBLE_EQ(envelope.Length(), 0.7);
}

TEST(EnvelopeTest, ReleaseBeforeTheDecayEndsStartsFromWhereItWas) {
    const Envelope envelope(kAdsr, 0.005);  // let go halfway up the attack
    // Sampled just either side of the release. The level there is 0.005 / 0.01 = 0.5, and a
    // release that started from the sustain level would jump to 0.4.
    const double before = envelope.At(0.005 - 1e-7);
    const double after = envelope.At(0.005 + 1e-7);
    EXPECT_NEAR(before, 0.5, 1e-4);
    EXPECT_NEAR(after, before, 1e-4);
}

TEST(EnvelopeTest, FallsSteadilyNeverRising) {
    const Envelope envelope(kAdsr, 0.3);
    double previous = envelope.At(0.01);
    // Starts after the peak and runs through decay, sustain and release, which ends at 0.3 + 0.2 =
    // 0.5. The tiny margin only absorbs rounding.
    for (double t = 0.011; t < 0.5; t += 0.001) {
        const double v = envelope.At(t);
        ASSERT_LE(v, previous + 1e-12) << "at " << t;
        previous = v;
    }
}

TEST(RampTest, SweepsAlongItsCurveThenHolds) {
    const Ramp exponential{100.0, 400.0, Curve::Exponential, 1.0};
    const Ramp linear{100.0, 400.0, Curve::Linear, 1.0};
    const Ramp spanning{100.0, 400.0, Curve::Linear, 0.0};
    EXPECT_DOUBLE_EQ(exponential.At(0.0, 9.0), 100.0);
    EXPECT_NEAR(exponential.At(0.5, 9.0), 200.0, 1e-9);  // halfway in time is halfway in octaves
    EXPECT_NEAR(linear.At(0.5, 9.0), 250.0, 1e-9);
    EXPECT_DOUBLE_EQ(exponential.At(2.0, 9.0), 400.0);
    EXPECT_NEAR(spanning.At(2.0, 4.0), 250.0, 1e-9);  // no time of its own: stretched over the span
    EXPECT_DOUBLE_EQ(Ramp::Constant(5.0).At(3.0, 1.0), 5.0);
}

}  // namespace
}  // namespace synth
