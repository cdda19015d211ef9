#pragma once
// A fresh temporary directory of one test, removed with everything in it afterwards.
// Tests run in parallel (`ctest -j`): a fixed name under /tmp would be shared.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starlance-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a directory like " + pattern);
        root_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // A path inside the directory (nothing is created).
    std::string File(std::string_view relative) const { return (root_ / relative).string(); }

private:
    std::filesystem::path root_;
};

}  // namespace test
