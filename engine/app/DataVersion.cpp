/*
 * Hashes the regular files found under a folder, path then bytes, in sorted order of their paths
 * relative to it, so the result does not depend on where the folder lies.
 */
#include "engine/app/DataVersion.h"

#include "engine/core/Hash.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {

std::string DataVersion(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), dataDir, ec));
    // Directory order is the file system's own.
    std::ranges::sort(files);
    Fnv1a64 hash;
    std::vector<char> buffer(1 << 16);
    for (const fs::path& file : files) {
        hash.AddField(file.generic_string());
        std::ifstream in(fs::path(dataDir) / file, std::ios::binary);
        // A file's last block usually comes up short and fails the read, so gcount() is what still
        // brings it in: 70000 bytes arrive as 65536, then 4464.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            hash.Add({buffer.data(), static_cast<size_t>(in.gcount())});
        hash.AddField("");
    }
    return hash.hex();
}

}  // namespace engine
