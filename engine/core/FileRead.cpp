/*
 * Reads a regular file into a string or a byte vector. RegularFileSize vets the path and measures
 * the file, then ReadInto opens it and reads that many bytes. On failure the result is false,
 * `error` is set and `out` is left empty; on success `error` is not touched.
 */
#include "engine/core/FileRead.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

// The size of the regular file at `path`, or an error.
bool RegularFileSize(const std::string& path, size_t maxBytes, size_t& size, std::string& error) {
    namespace fs = std::filesystem;
    // fopen gets a C string, which ends at the first NUL, so the rest of the name would be
    // silently dropped.
    if (path.find('\0') != std::string::npos) {
        error = "the path holds a NUL character";
        return false;
    }
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file is accepted.
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        error = "no such file";
        return false;
    }
    if (fs::is_directory(status)) {
        error = "it is a folder, not a file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    const uintmax_t bytes = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read its size: " + ec.message();
        return false;
    }
    // Compared before the narrowing to size_t and before memory is taken; a file of exactly
    // `maxBytes` passes.
    if (bytes > maxBytes) {
        error = fmt::format("{} bytes, more than the {} a data file may have", bytes, maxBytes);
        return false;
    }
    size = static_cast<size_t>(bytes);
    return true;
}

template <class Bytes>
bool ReadInto(const std::string& path, Bytes& out, std::string& error, size_t maxBytes) {
    out.clear();
    size_t size = 0;
    if (!RegularFileSize(path, maxBytes, size, error)) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    out.resize(size);
    const size_t got = size ? std::fread(out.data(), 1, size, file.get()) : 0;
    // A file that shrank since it was measured gives a short count and fails; one that grew is
    // read only up to the measured size.
    if (got != size || std::ferror(file.get())) {
        error = std::string("cannot read: ") + std::strerror(errno);
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
    return ReadInto(path, out, error, maxBytes);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error, size_t maxBytes) {
    return ReadInto(path, out, error, maxBytes);
}

}  // namespace engine
