#pragma once
// Whole-file reads and writes for the tool and its tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace synth {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string& error);
bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace synth
