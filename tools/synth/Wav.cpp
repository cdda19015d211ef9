/*
 * Converts between Pcm and the bytes of a WAV file. The Put helpers append little-endian fields to
 * a growing buffer, so the order of calls in EncodeWav is the file layout. DecodeWav walks the
 * chunks, remembers the format and returns at the first data chunk; the Get helpers and IsTag do
 * no bounds checks and rely on it and ReadFormat to have checked sizes first.
 */
#include "tools/synth/Wav.h"

#include <cstring>

namespace synth {
namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Low half first, so 0x12345678 is stored as 78 56 34 12.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t GetU16(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
uint32_t GetU32(std::span<const uint8_t> b, size_t at) {
    return GetU16(b, at) | (GetU16(b, at + 2) << 16);
}
bool IsTag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(&b[at], tag, 4) == 0;
}

struct Format {
    uint32_t encoding = 0;
    uint32_t channels = 0;
    uint32_t rate = 0;
    uint32_t bits = 0;
};

bool ReadFormat(std::span<const uint8_t> chunk, Format& format, std::string& error) {
    // The furthest field read below, bits, occupies bytes 14 and 15. A longer chunk is accepted
    // and its extra bytes are ignored.
    if (chunk.size() < 16) {
        error = "the fmt chunk is shorter than 16 bytes";
        return false;
    }
    format = {GetU16(chunk, 0), GetU16(chunk, 2), GetU32(chunk, 4), GetU16(chunk, 14)};
    if (format.encoding != 1 || format.bits != 16) {
        error = "only 16-bit PCM is read (found encoding " + std::to_string(format.encoding) + ", " +
                std::to_string(format.bits) + " bits)";
        return false;
    }
    if (format.channels == 0 || format.rate == 0) {
        error = "the fmt chunk gives no channels or no sample rate";
        return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const auto blockAlign = static_cast<uint32_t>(pcm.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. 100 samples
    // make 200 data bytes, a size of 236 here and a file of 244 bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(pcm.channels));
    PutU32(out, static_cast<uint32_t>(pcm.rate));
    PutU32(out, static_cast<uint32_t>(pcm.rate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // Samples take two bytes each, so the data is always even in length and needs no padding byte.
    for (int16_t s : pcm.samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<Pcm> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    // Each pass needs a full 8-byte chunk header; fewer bytes left at the end are ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const size_t size = GetU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // adding an untested size to body could where size_t is 32 bits.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        const auto chunk = bytes.subspan(body, size);
        if (IsTag(bytes, at, "fmt ")) {
            if (!ReadFormat(chunk, format, error)) return std::nullopt;
            haveFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return std::nullopt;
            }
            Pcm pcm{static_cast<int>(format.rate), static_cast<int>(format.channels), {}};
            // An odd last byte is dropped. An empty data chunk still succeeds, with no samples.
            pcm.samples.resize(size / 2);
            for (size_t i = 0; i < pcm.samples.size(); ++i) {
                // Going through uint16_t keeps the bit pattern, so 0xFFFF becomes -1.
                pcm.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(GetU16(chunk, 2 * i)));
            }
            return pcm;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

}  // namespace synth
