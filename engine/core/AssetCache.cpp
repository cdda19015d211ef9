/*
 * Checks asset paths, joins them to the data folder and keeps one shared copy of each loaded
 * asset. Load refuses a bad path first, then looks in the map, and runs the type's loader only on
 * a miss. The root and the map are function-local statics, built on first use.
 */
#include "engine/core/AssetCache.h"

#include "engine/core/Log.h"

#include <algorithm>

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

void AssetCache::SetRoot(std::string dataDir) {
    while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.pop_back();
    // Keys hold relative paths, so entries from the old folder would answer for the new one.
    // "data/" is trimmed to "data" first and keeps the cache.
    if (dataDir != Root()) Clear();
    Root() = std::move(dataDir);
}

const std::string& AssetCache::root() {
    return Root();
}

std::string AssetCache::FullPath(const std::string& relativePath) {
    return Root() + "/" + relativePath;
}

std::string AssetCache::PathProblem(const std::string& relativePath, const char* what) {
    std::string shown;
    for (char ch : relativePath) shown += ch == '\0' ? std::string("\\0") : std::string(1, ch);
    const std::string named = std::string(what) + " '" + shown + "'";
    if (relativePath.empty()) return std::string(what) + " is empty";
    if (relativePath.find('\0') != std::string::npos) return named + " holds a NUL character";
    if (relativePath[0] == '/') return named + " is absolute: paths are relative to the data folder";
    // Compares whole steps between slashes: "a/../b" is refused, "a..b" passes.
    for (size_t start = 0; start <= relativePath.size();) {
        const size_t slash = std::min(relativePath.find('/', start), relativePath.size());
        if (relativePath.compare(start, slash - start, "..") == 0 && slash - start == 2)
            return named + " leaves the data folder";
        start = slash + 1;
    }
    return "";
}

std::shared_ptr<const void> AssetCache::Load(const std::string& path, const char* kind, Loader load,
                                             std::string& error) {
    error.clear();
    error = PathProblem(path, (std::string(kind) + " asset path").c_str());
    if (!error.empty()) return nullptr;
    // The kind is in the key because values are untyped: one path loaded as two kinds must not be
    // cast to the wrong type.
    auto key = std::make_pair(std::string(kind), path);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<const void> loaded = load(FullPath(path), error);
    // Failures are not stored, so the next Load tries the file again.
    if (!loaded) {
        if (error.empty()) error = "cannot load";
        error = "cannot load " + std::string(kind) + " '" + path + "': " + error;
        return nullptr;
    }
    Cache()[key] = loaded;
    return loaded;
}

void AssetCache::Clear() {
    Cache().clear();
}
size_t AssetCache::size() {
    return Cache().size();
}

}  // namespace engine
