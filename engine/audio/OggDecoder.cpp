// Ogg Vorbis decoding through stb_vorbis. This file compiles stb_vorbis itself (the
// Debian header carries the implementation), so it stays the only one including it.

#include "engine/audio/AudioDecoders.h"

#include <stb/stb_vorbis.h>

#include <algorithm>

namespace engine {
namespace {

// Turns the decoder's open error into words for the message; codes without a case of their own
// fall through to the general text.
const char* VorbisErrorText(int code) {
    switch (code) {
        case VORBIS_outofmem:
            return "out of memory";
        case VORBIS_feature_not_supported:
            return "uses floor type 0, which is not supported";
        case VORBIS_too_many_channels:
            return "too many channels";
        case VORBIS_unexpected_eof:
            return "the file is truncated";
        case VORBIS_invalid_setup:
            return "invalid Vorbis setup header";
        case VORBIS_invalid_stream:
            return "invalid Vorbis stream";
        case VORBIS_missing_capture_pattern:
            return "missing Ogg page capture pattern";
        case VORBIS_invalid_stream_structure_version:
            return "unknown Ogg stream structure version";
        case VORBIS_continued_packet_flag_invalid:
            return "invalid continued-packet flag";
        case VORBIS_incorrect_stream_serial_number:
            return "mixed Ogg stream serial numbers";
        case VORBIS_invalid_first_page:
            return "the first Ogg page is not a Vorbis identification header";
        case VORBIS_bad_packet_type:
            return "unexpected Vorbis packet type";
        case VORBIS_ogg_skeleton_not_supported:
            return "Ogg skeleton streams are not supported";
        default:
            return "cannot decode";
    }
}

// Closes the decoder on every path out.
struct VorbisHandle {
    // Null when opening failed, in which case there is nothing to close.
    stb_vorbis* v = nullptr;
    ~VorbisHandle() {
        if (v) stb_vorbis_close(v);
    }
};

}  // namespace

// Opens the stream from memory, then pulls interleaved 16-bit samples chunk by chunk until the
// decoder has no more. Only a failed open returns null and sets the error.
std::shared_ptr<AudioClip> DecodeOggVorbis(const std::vector<uint8_t>& bytes, const std::string& name,
                                           std::string& error) {
    int code = VORBIS__no_error;
    VorbisHandle h;
    // The decoder reads straight from this memory instead of copying it, so the bytes must stay
    // unchanged until the handle closes.
    h.v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!h.v) {
        error = std::string("broken Ogg Vorbis data: ") + VorbisErrorText(code);
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(h.v);
    const int channels = std::min(info.channels, 2);  // the decoder mixes extra channels down
    std::vector<int16_t> pcm;
    // The stream length counts samples per channel, so three seconds of stereo at 44100 Hz reserve
    // 132300 * 2 = 264600 values. This only saves reallocations; the loop below decides the real
    // size.
    pcm.reserve(static_cast<size_t>(stb_vorbis_stream_length_in_samples(h.v)) *
                static_cast<size_t>(channels));
    constexpr int kChunkFrames = 4096;
    std::vector<short> chunk(static_cast<size_t>(kChunkFrames * channels));
    for (;;) {
        // The size passed in counts shorts over all channels, while the result counts frames per
        // channel: a stereo chunk of 8192 shorts yields at most 4096 frames.
        const int frames = stb_vorbis_get_samples_short_interleaved(h.v, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        // The last chunk is usually shorter, so only the part just filled is copied; the rest
        // still holds older samples.
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + frames * channels);
    }
    return AudioClip::Create(name, static_cast<int>(info.sample_rate), channels, std::move(pcm));
}

}  // namespace engine
