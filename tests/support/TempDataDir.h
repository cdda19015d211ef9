/*
 * Gives a test its own empty asset root: construction makes a unique folder and points the asset
 * cache at it, Write fills it, and destruction deletes it. The cache is cleared at both ends so
 * that assets from one folder are not served to another test.
 */
#pragma once
// A data folder in a fresh temporary directory, filled by the test and removed after.

#include "engine/core/AssetCache.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class TempDataDir {
public:
    TempDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "starlance-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer.
        root_ = mkdtemp(tmpl.data());
        engine::AssetCache::SetRoot(root_.string());
        engine::AssetCache::Clear();
    }
    ~TempDataDir() {
        // The error_code overload reports failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        engine::AssetCache::Clear();
    }
    // A copy would delete the same folder when it went away.
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    void Write(const std::string& relative, const std::string& content) const {
        const auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace test
