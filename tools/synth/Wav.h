#pragma once
// RIFF/WAVE files of 16-bit PCM: writing the canonical 44-byte-header form, and reading any
// 16-bit PCM file (chunks it does not need are skipped).

#include "tools/synth/Pcm.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace synth {

std::vector<uint8_t> EncodeWav(const Pcm& pcm);
// Nothing on failure, with `error` saying what is wrong with the data.
std::optional<Pcm> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

}  // namespace synth
