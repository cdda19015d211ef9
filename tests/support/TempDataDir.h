#pragma once
// A data folder in a fresh temporary directory, filled by the test and removed after.

#include "support/TempDir.h"

#include "engine/core/AssetCache.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class TempDataDir {
public:
    TempDataDir() {
        engine::AssetCache::SetRoot(dir_.root().string());
        engine::AssetCache::Clear();
    }
    ~TempDataDir() { engine::AssetCache::Clear(); }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    void Write(const std::string& relative, const std::string& content) const {
        const auto p = dir_.root() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    const std::filesystem::path& root() const { return dir_.root(); }

private:
    TempDir dir_;
};

}  // namespace test
