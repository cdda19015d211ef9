#include "tools/synth/Analysis.h"
#include "tools/synth/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace synth {
namespace {

Pcm Tone(double frequency, double amplitude, size_t count, int rate = 44100) {
    std::vector<float> x(count);
    for (size_t i = 0; i < count; ++i) {
        x[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate));
    }
    return Quantise(x, rate, 1);
}

TEST(AnalysisTest, MeasuresASineTone) {
    const Analysis a = Analyse(Tone(1000.0, 0.5, 44100));
    EXPECT_NEAR(a.seconds, 1.0, 1e-9);
    EXPECT_NEAR(a.peakDb, -6.02, 0.05);
    EXPECT_NEAR(a.rmsDb, -9.03, 0.05);
    EXPECT_NEAR(a.centroidHz, 1000.0, 30.0);
    EXPECT_LT(a.spreadHz, 1000.0);  // the window leakage and 16-bit floor widen it a little
    EXPECT_NEAR(a.headRmsDb, a.tailRmsDb, 0.1);
}

TEST(AnalysisTest, WhiteNoiseSitsMidSpectrumAndWide) {
    Xorshift random(3);
    std::vector<float> x(44100);
    for (float& s : x) s = 0.5f * random.NextSigned();
    const Analysis a = Analyse(Quantise(x, 44100, 1));
    EXPECT_NEAR(a.centroidHz, 11025.0, 400.0);
    EXPECT_GT(a.spreadHz, 5000.0);
}

TEST(AnalysisTest, SeamRatioTellsAWholeNumberOfPeriodsFromACutOne) {
    // 100 Hz in 44100 samples is 100 whole periods: the end leads straight back into the start.
    EXPECT_LT(Analyse(Tone(100.0, 0.8, 44100)).seamRatio, 1.1);
    // Stopping a quarter period early leaves the loop jumping from the peak back to zero.
    EXPECT_GT(Analyse(Tone(100.0, 0.8, 44100 - 110)).seamRatio, 10.0);
}

TEST(AnalysisTest, SilenceAndEmptyFilesReportTheFloor) {
    const Analysis silent = Analyse(Pcm{44100, 1, std::vector<int16_t>(1000, 0)});
    EXPECT_DOUBLE_EQ(silent.peakDb, -120.0);
    EXPECT_DOUBLE_EQ(silent.rmsDb, -120.0);
    const Analysis empty = Analyse(Pcm{44100, 1, {}});
    EXPECT_DOUBLE_EQ(empty.seconds, 0.0);
    EXPECT_DOUBLE_EQ(empty.peakDb, -120.0);
}

}  // namespace
}  // namespace synth
