// WAV decoding: SDL reads the RIFF container and its encodings (PCM of any width,
// float, ADPCM, A-law, mu-law); SDL's converter then brings the samples to 16-bit
// native-endian with at most two channels.

#include "engine/audio/AudioDecoders.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Owns the buffer SDL_LoadWAV hands out.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 size = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

std::vector<int16_t> ToPcm16(const Uint8* data, size_t bytes) {
    std::vector<int16_t> pcm(bytes / sizeof(int16_t));
    if (pcm.empty()) return pcm;
    std::memcpy(pcm.data(), data, pcm.size() * sizeof(int16_t));
    return pcm;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                     std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &wav.data, &wav.size)) {
        error = std::string("broken WAV data: ") + SDL_GetError();
        return nullptr;
    }
    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                         static_cast<Uint8>(channels), spec.freq);
    if (needed < 0) {
        error = std::string("unsupported WAV sample format: ") + SDL_GetError();
        return nullptr;
    }
    if (needed == 0) return AudioClip::Create(name, spec.freq, channels, ToPcm16(wav.data, wav.size));

    std::vector<Uint8> work(static_cast<size_t>(wav.size) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), wav.data, wav.size);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.size);
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("cannot convert WAV samples: ") + SDL_GetError();
        return nullptr;
    }
    return AudioClip::Create(name, spec.freq, channels,
                             ToPcm16(work.data(), static_cast<size_t>(cvt.len_cvt)));
}

}  // namespace engine
