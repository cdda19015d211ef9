#pragma once
// Small audio files made in memory for the tests: RIFF WAVE of any sample layout, and
// a silent Ogg Vorbis stream (the smallest legal setup: no floor curve, no residue).

#include <cstdint>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<uint8_t>;

enum class WavFormat : uint16_t { Pcm = 1, Float = 3, Mp3 = 0x55 };

// A WAVE file with one fmt chunk and one data chunk holding `data` as given.
Bytes MakeWav(WavFormat format, int channels, int frequency, int bitsPerSample, const Bytes& data);
// 16-bit PCM data from sample values (interleaved when there are several channels).
Bytes Pcm16(const std::vector<int16_t>& samples);

// A silent Vorbis stream of `blocks` short blocks of 256 samples; the decoder drops the
// first block, so it decodes to (blocks - 1) * 128 sample frames.
Bytes MakeSilentOggVorbis(int channels, int frequency, int blocks);

void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace test
