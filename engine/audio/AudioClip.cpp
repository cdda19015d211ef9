/*
 * Turns audio bytes into clips and controls how a clip comes to exist. LoadFromFile picks a
 * decoder by the leading bytes and puts the path in front of errors. Create checks raw PCM before
 * handing it to the private constructor, which checks nothing itself.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDecoders.h"
#include "engine/core/FileRead.h"

#include <atomic>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::atomic<uint64_t> nextClipId{1};

// The size check comes first, so a file shorter than the magic gives false instead of a read past
// its end.
bool StartsWith(const std::vector<uint8_t>& bytes, size_t offset, const char* magic) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

}  // namespace

// Relies on Create's checks, since it divides by both channels and frequency. Initialisers run in
// the order the fields are declared: samples_ must stay before length_, and pcm may only be moved
// after its size is read. 88200 stereo values at 44100 Hz give 44100 frames and 1 second.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> pcm)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(static_cast<int>(pcm.size() / static_cast<size_t>(channels))),
      length_(static_cast<float>(static_cast<double>(samples_) / frequency)),
      pcm_(std::move(pcm)),
      id_(nextClipId++) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> pcm) {
    if (frequency <= 0 || (channels != 1 && channels != 2)) return nullptr;
    if (pcm.size() % static_cast<size_t>(channels) != 0) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frequency, channels, std::move(pcm)));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& fullPath, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(fullPath, bytes, error)) {
        error = "cannot open audio file '" + fullPath + "': " + error;
        return nullptr;
    }
    const std::string name = std::filesystem::path(fullPath).stem().string();
    std::shared_ptr<AudioClip> clip;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE"))
        clip = DecodeWav(bytes, name, error);
    else if (StartsWith(bytes, 0, "OggS"))
        clip = DecodeOggVorbis(bytes, name, error);
    else
        error = "not a WAV or Ogg Vorbis file";
    if (!clip) {
        error = "'" + fullPath + "': " + error;
        return nullptr;
    }
    // Create accepts empty PCM, so a file that decodes to nothing is turned down here.
    if (clip->samples() == 0) {
        error = "'" + fullPath + "' holds no sound (0 samples)";
        return nullptr;
    }
    return clip;
}

}  // namespace engine
