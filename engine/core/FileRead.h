#pragma once
// Reads a whole data file into memory without ever throwing. A path that names a folder,
// a device or a pipe, or a file larger than the cap, is refused with a message, so a
// mistyped asset path becomes a data error instead of an endless or failing read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Assets (sprites, clips, fonts, texts) and designer JSON files.
inline constexpr size_t kMaxAssetBytes = size_t{64} << 20;
inline constexpr size_t kMaxJsonBytes = size_t{16} << 20;

// False with `error` set ("... is a folder, not a file", "... bytes, more than ...").
bool ReadWholeFile(const std::string& path, std::string& out, std::string& error,
                   size_t maxBytes = kMaxAssetBytes);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error,
                   size_t maxBytes = kMaxAssetBytes);

}  // namespace engine
