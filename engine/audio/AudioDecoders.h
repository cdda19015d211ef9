#pragma once
// Decoders from file bytes to an AudioClip. Each returns null and sets `error` to what
// is wrong with the data.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// RIFF WAVE through SDL; any sample format SDL reads becomes 16-bit, more than two
// channels are mixed down to stereo.
std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                     std::string& error);

// Ogg Vorbis through stb_vorbis; more than two channels are mixed down to stereo.
std::shared_ptr<AudioClip> DecodeOggVorbis(const std::vector<uint8_t>& bytes, const std::string& name,
                                           std::string& error);

}  // namespace engine
