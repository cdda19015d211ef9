/*
 * Checks the WAV writer and reader against the byte layout and against each other. The header test
 * reads fields at fixed offsets with U32, U16 and Tag, then decodes the same bytes to see that the
 * samples survive the round trip. Other tests cover the step from float samples to 16 bits and the
 * length of a rendered sound. The last ones edit an encoded file by hand to see which changes the
 * reader accepts and what it says about the rest.
 */
#include "SynthTestSupport.h"
#include "tools/synth/Pcm.h"
#include "tools/synth/Renderer.h"
#include "tools/synth/Wav.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>
#include <vector>

namespace synth {
namespace {

// WAV fields are little-endian. The top byte is cast before the shift because it would otherwise
// be promoted to a signed int, which a value of 128 or more would overflow. There is no bounds
// check, so callers assert the size first or use an offset inside the 44-byte header.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

struct HeaderCase {
    int rate;
    int channels;
    size_t frames;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.rate << " Hz, " << c.channels << " channel(s), " << c.frames << " frames";
}

class WavHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderTest, WritesTheCanonicalPcmHeader) {
    const auto [rate, channels, frames] = GetParam();
    Pcm pcm{rate, channels, std::vector<int16_t>(frames * channels, 0)};
    // The ramp starts at -500 and reaches 440 * 37 - 500 = 15780 in the longest case, so it covers
    // both signs and stays within 16 bits.
    for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<int16_t>(i * 37 - 500);
    const auto bytes = EncodeWav(pcm);
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 + data - 8.
    EXPECT_EQ(U32(bytes, 4), 36u + dataBytes);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(U16(bytes, 22), static_cast<uint32_t>(channels));
    EXPECT_EQ(U32(bytes, 24), static_cast<uint32_t>(rate));
    EXPECT_EQ(U32(bytes, 28), static_cast<uint32_t>(rate * channels * 2));  // bytes a second
    EXPECT_EQ(U16(bytes, 32), static_cast<uint32_t>(channels * 2));         // bytes a frame
    EXPECT_EQ(U16(bytes, 34), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(U32(bytes, 40), dataBytes);
    // With no frames the file ends at byte 44, and there is no sample to read.
    if (frames > 0) {
        EXPECT_EQ(static_cast<int16_t>(U16(bytes, 44)), -500);  // little-endian samples
    }

    std::string error;
    const auto back = DecodeWav(bytes, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->rate, rate);
    EXPECT_EQ(back->channels, channels);
    EXPECT_EQ(back->samples, pcm.samples);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavHeaderTest,
                         ::testing::Values(HeaderCase{44100, 1, 441}, HeaderCase{22050, 2, 100},
                                           HeaderCase{44100, 1, 0}));

TEST(WavTest, ARenderedSoundHoldsDurationTimesRateFrames) {
    const SoundSpec sound =
        test::OneSound(R"({"rate": 22050, "duration": 0.2, "voices": [{"wave": "sine"}]})");
    const auto bytes = EncodeWav(Quantise(RenderSound(sound), sound.rate, 1));
    // 0.2 s at 22050 Hz is 4410 frames of 2 bytes each.
    EXPECT_EQ(U32(bytes, 40), 2u * 4410u);
    EXPECT_EQ(bytes.size(), 44u + 2u * 4410u);
}

TEST(WavTest, QuantiseRoundsAndClipsToSixteenBits) {
    const std::vector<float> x = {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f};
    const Pcm pcm = Quantise(x, 8000, 1);
    // The scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 * 32767 = 16383.5
    // rounds up to 16384.
    EXPECT_EQ(pcm.samples, (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 16384}));
}

TEST(WavTest, ReadsPastChunksItDoesNotNeed) {
    auto bytes = EncodeWav(Pcm{8000, 1, {1, 2, 3}});
    // Put an odd-sized chunk (padded to even) between "fmt " and "data".
    const std::vector<uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 36 is where "fmt " ends: 12 bytes of RIFF header plus 24 of chunk. The new chunk states
    // a size of 3, so the reader has to skip the uncounted pad byte as well to land on "data".
    bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
    std::string error;
    const auto pcm = DecodeWav(bytes, error);
    ASSERT_TRUE(pcm.has_value()) << error;
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1, 2, 3}));
}

TEST(WavTest, RejectsWhatItCannotRead) {
    const auto good = EncodeWav(Pcm{8000, 1, {1, 2, 3}});
    auto eightBit = good;
    // Byte 34 is the low byte of the bits-per-sample field.
    eightBit[34] = 8;
    auto truncated = good;
    // This drops the last sample while the data chunk still claims 6 bytes.
    truncated.resize(truncated.size() - 2);
    auto noData = good;
    // The first 36 bytes hold the RIFF header and the format chunk, and nothing after them.
    noData.resize(36);
    auto notWave = good;
    std::memcpy(&notWave[8], "AVI ", 4);
    struct Case {
        std::vector<uint8_t> bytes;
        const char* expected;
    };
    // Empty input must be turned down with the same message as a wrong form tag, before any field
    // is read.
    for (const Case& c :
         {Case{eightBit, "only 16-bit PCM"}, Case{truncated, "past the end"}, Case{noData, "no data chunk"},
          Case{notWave, "not a RIFF/WAVE"}, Case{{}, "not a RIFF/WAVE"}}) {
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, error).has_value()) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace synth
