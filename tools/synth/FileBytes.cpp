/*
 * Reads and writes whole files in binary mode, reporting failure through the return value and a
 * message that holds the path and the system's reason.
 */
#include "tools/synth/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace synth {

// An empty file gives an empty vector, not nullopt, and `error` is touched only on failure.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open: " + std::strerror(errno);
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers both a failed open, where the write was skipped, and a failed write.
    if (!out) {
        error = path + ": cannot write: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace synth
