/*
 * Keeps one process-wide data folder and one map of loaded assets, both created on first use. Load
 * checks the path, looks in the map and calls the loader only on a miss; failures are not stored,
 * so a later call tries again.
 */
#include "engine/core/AssetCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string& Root() {
    static std::string r = "data";
    return r;
}
std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>> c;
    return c;
}
}  // namespace

// Trailing slashes go, but a lone "/" stays. Cached keys hold paths relative to the folder, so a
// new folder empties the cache.
void AssetCache::SetRoot(std::string dataDir) {
    while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.pop_back();
    if (dataDir != Root()) Clear();
    Root() = std::move(dataDir);
}

const std::string& AssetCache::root() { return Root(); }

std::string AssetCache::FullPath(const std::string& relativePath) {
    if (!relativePath.empty() && relativePath[0] == '/') return relativePath;
    return Root() + "/" + relativePath;
}

std::shared_ptr<const void> AssetCache::Load(const std::string& path, const char* kind, Loader load,
                                             std::string& error) {
    error.clear();
    if (path.find("..") != std::string::npos) {
        error = "asset path '" + path + "' leaves the data folder";
        return nullptr;
    }
    // The kind is part of the key because entries are untyped: one path loaded as two kinds must
    // not share a pointer.
    auto key = std::make_pair(std::string(kind), path);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const void> loaded = load(FullPath(path), error);
    if (!loaded) {
        if (error.empty()) error = "cannot load";
        error = "cannot load " + std::string(kind) + " '" + path + "': " + error;
        return nullptr;
    }
    Cache()[key] = loaded;
    return loaded;
}

void AssetCache::Clear() { Cache().clear(); }
size_t AssetCache::size() { return Cache().size(); }

}  // namespace engine
