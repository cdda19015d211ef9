/*
 * Renames a store file and its side files to a name not yet in use. The name is settled first,
 * then the main file moves, then each side file that exists, all sharing the new base name.
 */
#include "engine/storage/CorruptFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

// A name is free only when neither it nor any of its side files exists.
bool IsFree(const std::filesystem::path& candidate) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return false;
    for (const char* suffix : kSideFileSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(candidate, suffix), ec))) {
            return false;
        }
    }
    return true;
}

// The rename that follows would replace an existing file on POSIX systems, hence the search. If
// "<base>" or "<base>-wal" exists, "<base>-1" is tried, then "<base>-2".
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::time_t now) {
    const std::string base = fmt::format("{}.corrupt-{:%Y%m%d-%H%M%S}", file.native(), fmt::localtime(now));
    std::filesystem::path candidate(base);
    for (int counter = 1; !IsFree(candidate); ++counter) candidate = fmt::format("{}-{}", base, counter);
    return candidate;
}

}  // namespace

std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::time_t now, std::string& error) {
    const std::filesystem::path aside = FreeAsideName(file, now);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : kSideFileSuffixes) {
        const std::filesystem::path side = WithSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(side, ec))) continue;
        std::filesystem::rename(side, WithSuffix(aside, suffix), ec);
        // The main file has already moved by now. The empty path still tells the caller that the
        // old location is not ready for a fresh store.
        if (ec) {
            error = fmt::format("moved {} but not {}: {}", file.native(), side.native(), ec.message());
            return {};
        }
    }
    return aside;
}

}  // namespace engine
