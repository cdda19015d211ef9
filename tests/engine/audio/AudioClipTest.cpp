// Loading clips from WAV and Ogg Vorbis files made by the test, and the errors for
// files that are missing, of another kind or broken.

#include "AudioFiles.h"
#include "support/TempDir.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using engine::AudioClip;
using test::Bytes;
using test::WavFormat;

namespace {

// Goes through a real file, since the loader takes a path. On failure the returned pointer is null
// and error holds the text the tests look at.
std::shared_ptr<AudioClip> LoadBytes(const test::TempDir& dir, const std::string& file, const Bytes& bytes,
                                     std::string& error) {
    const std::string path = dir.File(file);
    test::WriteFile(path, bytes);
    return AudioClip::LoadFromFile(path, error);
}

// Given the bytes of one whole sample frame, the result holds exactly that many frames.
Bytes Repeat(const Bytes& frame, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

// The bit pattern of the float, lowest byte first as WAV stores it: 0.5f is 0x3F000000 and gives
// 00 00 00 3F. memcpy reads the bits without breaking the aliasing rules.
Bytes Float32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}

// One WAV layout to write and what the clip must hold after loading. channels is what the file
// says, expectedChannels what is left after conversion.
struct WavCase {
    const char* label;
    WavFormat format;
    int channels, frequency, bits;
    Bytes frame;  // one sample frame, repeated
    int frames;
    int expectedChannels;
    int16_t expectedFirst;  // first 16-bit value after conversion
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of WavCase.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const WavCase& c, std::ostream* os) {
    *os << c.label;
}

class WavLoad : public ::testing::TestWithParam<WavCase> {};

}  // namespace

TEST_P(WavLoad, DecodesTo16BitWithLengthFromSamples) {
    const WavCase& c = GetParam();
    const test::TempDir dir;
    std::string error;
    auto clip =
        LoadBytes(dir, std::string(c.label) + ".wav",
                  test::MakeWav(c.format, c.channels, c.frequency, c.bits, Repeat(c.frame, c.frames)), error);
    ASSERT_TRUE(clip) << error;
    // The clip is named after the file without its folder and extension.
    EXPECT_EQ(clip->name(), c.label);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->channels(), c.expectedChannels);
    // samples() counts frames, not single values: stereo16 has 4410 of them, which at 44100 Hz is
    // 0.1 s, while data() holds 8820 values.
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_NEAR(clip->length(), static_cast<float>(c.frames) / c.frequency, 1e-6);
    ASSERT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.expectedChannels));
    // The tolerance covers different scalings to 16 bits: 0.5 times 32767 is 16383.5, and times
    // 32768 it is 16384. The size check above has to pass first, or there might be no element 0.
    EXPECT_NEAR(clip->data()[0], c.expectedFirst, 2);
}

// In mono24 the bytes 56 34 12 are 0x123456 with the lowest byte first, and the upper 16 bits give
// 0x1234. The labels become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavLoad,
    ::testing::Values(WavCase{"mono16", WavFormat::Pcm, 1, 8000, 16, test::Pcm16({1234}), 4000, 1, 1234},
                      WavCase{"stereo16", WavFormat::Pcm, 2, 44100, 16, test::Pcm16({-300, 300}), 4410, 2,
                              -300},
                      // unsigned 8-bit: 0xC0 is a quarter of full scale above silence
                      WavCase{"stereo8", WavFormat::Pcm, 2, 22050, 8, {0xC0, 0x80}, 2205, 2, 16384},
                      WavCase{"mono24", WavFormat::Pcm, 1, 16000, 24, {0x56, 0x34, 0x12}, 1600, 1, 0x1234},
                      WavCase{"float", WavFormat::Float, 1, 11025, 32, Float32(0.5f), 1000, 1, 16383},
                      // four channels are mixed down to stereo, keeping the sample count
                      WavCase{"quad16", WavFormat::Pcm, 4, 8000, 16, test::Pcm16({0, 0, 0, 0}), 800, 2, 0}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(OggVorbisLoad, DecodesChannelsRateAndLength) {
    struct Case {
        int channels, frequency, blocks;
    };
    for (const Case c : {Case{1, 8000, 26}, Case{2, 22050, 11}}) {
        SCOPED_TRACE(c.channels);
        const test::TempDir dir;
        std::string error;
        auto clip = LoadBytes(dir, "silence.ogg",
                              test::MakeSilentOggVorbis(c.channels, c.frequency, c.blocks), error);
        ASSERT_TRUE(clip) << error;
        // Vorbis overlaps neighbouring blocks by half, so with blocks of 256 the first gives no
        // output and each later one gives 128 frames. For 26 blocks that is 25 * 128 = 3200
        // frames, 0.4 s at 8000 Hz.
        const int frames = (c.blocks - 1) * 128;
        EXPECT_EQ(clip->name(), "silence");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->samples(), frames);
        EXPECT_NEAR(clip->length(), static_cast<float>(frames) / c.frequency, 1e-6);
        ASSERT_EQ(clip->data().size(), static_cast<size_t>(frames * c.channels));
        // Largest and smallest both 0 means every value is silence. The size is asserted first
        // because these iterators may not be read on empty data.
        EXPECT_EQ(*std::max_element(clip->data().begin(), clip->data().end()), 0);
        EXPECT_EQ(*std::min_element(clip->data().begin(), clip->data().end()), 0);
    }
}

TEST(AudioClipErrors, NameTheFileAndTheProblem) {
    Bytes noFmt;
    // The length of 12 is needed because the literal contains zero bytes, where the string would
    // otherwise end. The size field of 4 covers just "WAVE", so no format chunk follows.
    for (char ch : std::string("RIFF\x04\0\0\0WAVE", 12)) noFmt.push_back(static_cast<uint8_t>(ch));
    Bytes brokenOgg = test::MakeSilentOggVorbis(1, 8000, 4);
    // Byte 4 follows the "OggS" mark of the first page.
    brokenOgg[4] = 7;  // unknown stream structure version
    struct Case {
        const char* file;
        Bytes bytes;
        const char* problem;
    };
    // The cases go from content of no known kind to files with the right start and a fault further
    // in. The mp3 case is a well-formed WAV around another codec, and nodata.wav has a good header
    // with no samples behind it.
    const Case cases[] = {
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg Vorbis file"},
        {"empty.ogg", {}, "not a WAV or Ogg Vorbis file"},
        {"nofmt.wav", noFmt, "broken WAV data"},
        {"mp3inside.wav", test::MakeWav(WavFormat::Mp3, 1, 8000, 16, test::Pcm16({1, 2})), "broken WAV data"},
        {"nodata.wav", test::MakeWav(WavFormat::Pcm, 1, 8000, 16, {}), "holds no sound"},
        {"broken.ogg", brokenOgg, "broken Ogg Vorbis data: unknown Ogg stream structure version"},
    };
    const test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(LoadBytes(dir, c.file, c.bytes, error));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    std::string error;
    // A file that does not exist gets its own message, apart from those for unreadable content.
    EXPECT_FALSE(AudioClip::LoadFromFile(dir.File("absent.wav"), error));
    EXPECT_NE(error.find("cannot open audio file"), std::string::npos) << error;
    EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;
}

TEST(AudioClipErrors, AssetLoadNamesTheDataPath) {
    const test::TempDir dir;
    // The root is static state that outlasts this test, so the last line moves it off the
    // temporary folder. The checks between are EXPECTs, which do not return early, so that line is
    // reached when one fails.
    engine::AssetCache::SetRoot(dir.root().string());
    std::string error;
    test::WriteFile(dir.File("garbage.wav"), {'n', 'o', 'p', 'e'});
    const auto clip = engine::AssetCache::Load<AudioClip>("garbage.wav", &error);
    EXPECT_FALSE(clip);
    EXPECT_NE(error.find("audio clip 'garbage.wav'"), std::string::npos) << error;
    engine::AssetCache::SetRoot("data");
}

// Two channels need an even number of values: 10 make five frames, 9 leave half a frame over. In
// the last case 9 values would fill three frames exactly, so it is the channel count of 3 that is
// refused.
TEST(AudioClipCreate, RefusesMalformedPcm) {
    EXPECT_TRUE(AudioClip::Create("ok", 8000, 2, std::vector<int16_t>(10)));
    EXPECT_FALSE(AudioClip::Create("odd", 8000, 2, std::vector<int16_t>(9)));
    EXPECT_FALSE(AudioClip::Create("rate", 0, 1, std::vector<int16_t>(9)));
    EXPECT_FALSE(AudioClip::Create("many", 8000, 3, std::vector<int16_t>(9)));
}
