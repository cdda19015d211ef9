#include "SynthTestSupport.h"
#include "tools/synth/Analysis.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace synth {
namespace {

// Noise, stepped noise, a sweep, a song and an echo: everything that could make two renders differ.
constexpr const char* kBusySound = R"({
  "seed": 42,
  "voices": [
    {"wave": "noise", "length": 0.1, "effects": [{"type": "lowpass", "cutoff": {"from": 8000, "to": 200}}]},
    {"wave": "steppednoise", "start": 0.05, "length": 0.1, "pitch": {"from": 3000, "to": 100}}
  ],
  "song": {
    "tempo": 240, "instruments": {"lead": {"wave": "square", "duty": 0.3, "vibrato": {"rate": 6, "depth": 0.5}}},
    "patterns": {"p": "A4 - C5+E5 x"},
    "tracks": [{"instrument": "lead", "sequence": ["p"], "effects": [{"type": "echo", "time": 0.05}]}]
  },
  "effects": [{"type": "distort", "drive": 3}, {"type": "bitcrush", "bits": 10}]
})";

std::vector<uint8_t> Bytes(const SoundSpec& sound) {
    return EncodeWav(Quantise(RenderSound(sound), sound.rate, 1));
}

TEST(RendererTest, TheSameRecipeRendersToTheSameBytes) {
    const SoundSpec sound = test::OneSound(kBusySound);
    const auto first = Bytes(sound);
    const auto second = Bytes(test::OneSound(kBusySound));
    EXPECT_GT(first.size(), 44u + 2u * 4410u);
    EXPECT_EQ(first, second);
    SoundSpec reseeded = sound;
    reseeded.seed = 43;
    EXPECT_NE(Bytes(reseeded), first);
}

TEST(RendererTest, BringsThePeakToTheAskedLevel) {
    for (const double peak : {-1.5, -6.0, -20.0}) {
        const auto x = RenderSound(test::OneSound(R"({"peak": )" + std::to_string(peak) +
                                                  R"(, "voices": [{"wave": "saw", "gain": 0.1}]})"));
        float loudest = 0.0f;
        for (float s : x) loudest = std::max(loudest, std::abs(s));
        EXPECT_NEAR(20.0 * std::log10(loudest), peak, 1e-4);
    }
}

TEST(RendererTest, LastsUntilTheLastVoiceEndsAndFadesBothEnds) {
    const SoundSpec sound = test::OneSound(R"({"voices": [
        {"wave": "square", "length": 0.25, "envelope": {"attack": 0, "sustain": 1, "release": 0}},
        {"wave": "sine", "start": 0.125, "length": 0.25, "envelope": {"release": 0.0625}}]})");
    const auto x = RenderSound(sound);
    EXPECT_EQ(x.size(), 19294u);  // 0.4375 s
    EXPECT_EQ(x.front(), 0.0f);   // the square starts at full level: only the fade keeps it from clicking
    EXPECT_EQ(x.back(), 0.0f);
    EXPECT_GT(std::abs(x[100]), 0.05f);
}

TEST(RendererTest, PlacesAVoiceAtItsStart) {
    const auto x = RenderSound(test::OneSound(R"({"fade": {"in": 0, "out": 0}, "voices": [
        {"wave": "square", "start": 0.1, "length": 0.1, "envelope": {"attack": 0, "release": 0}}]})"));
    const size_t start = 4410;
    EXPECT_TRUE(std::all_of(x.begin(), x.begin() + start, [](float s) { return s == 0.0f; }));
    EXPECT_NE(x[start + 1], 0.0f);
}

// A note held across the end of a 0.2 s loop: its tail must come round to the start.
constexpr const char* kLoopedNote = R"({"duration": 0.2, "fade": {"in": 0, "out": 0}, %LOOP%
  "voices": [{"wave": "saw", "start": 0.15, "length": 0.1, "pitch": 330, "envelope": {"attack": 0.01, "release": 0}}]})";

SoundSpec LoopedNote(bool loop) {
    std::string json = kLoopedNote;
    json.replace(json.find("%LOOP%"), 6, loop ? R"("loop": true,)" : "");
    return test::OneSound(json);
}

TEST(RendererTest, ALoopWrapsTailsRoundSoItsEndsMeet) {
    const auto looped = RenderSound(LoopedNote(true));
    ASSERT_EQ(looped.size(), 8820u);
    EXPECT_NE(looped[0], 0.0f);
    EXPECT_LT(Analyse(Quantise(looped, 44100, 1)).seamRatio, 1.5);
    // Played once, the same note is cut at the end and the start is silent: a jump at the seam.
    const auto once = RenderSound(LoopedNote(false));
    EXPECT_EQ(once[0], 0.0f);
    EXPECT_GT(Analyse(Quantise(once, 44100, 1)).seamRatio, 3.0);
}

TEST(RendererTest, ALoopingSongLastsExactlyItsSteps) {
    const SoundSpec sound = test::OneSound(R"({"loop": true, "rate": 22050, "song": {
        "tempo": 150, "instruments": {"pad": {"wave": "triangle", "envelope": {"release": 0.5}}},
        "patterns": {"p": "A3 - - - C4 - - -"}, "tracks": [{"instrument": "pad", "sequence": ["p", "p"]}]}})");
    const auto x = RenderSound(sound);
    EXPECT_EQ(x.size(), 16u * 2205u);  // 16 steps of 0.1 s
    EXPECT_NE(x[0], 0.0f);             // the last note's release sounds over the first
}

}  // namespace
}  // namespace synth
