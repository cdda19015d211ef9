#pragma once
// Loads assets by their path under the data folder, once each; later loads of the
// same path share the first one.

#include "engine/core/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AssetCache {
public:
    using Loader = std::shared_ptr<const void> (*)(const std::string& fullPath, std::string& error);

    static void SetRoot(std::string dataDir);
    static const std::string& root();
    // `relativePath` under the data folder; check it with PathProblem first.
    static std::string FullPath(const std::string& relativePath);
    // Why a path written in data does not name a file inside the data folder (empty,
    // absolute, with a ".." step or a NUL), or "" when it does. `what` starts the message.
    static std::string PathProblem(const std::string& relativePath, const char* what = "asset path");

    // The cached asset, loading it on first use; null with `error` set when it fails.
    static std::shared_ptr<const void> Load(const std::string& path, const char* kind, Loader load,
                                            std::string& error);

    template <class T>
    static Asset<T> Load(const std::string& path, std::string* error = nullptr) {
        std::string err;
        auto p = Load(
            path, T::kAssetKind,
            [](const std::string& full, std::string& e) {
                return std::static_pointer_cast<const void>(T::LoadFromFile(full, e));
            },
            err);
        if (error) *error = err;
        return Asset<T>{std::static_pointer_cast<const T>(p), path};
    }

    static void Clear();
    static size_t size();
};

}  // namespace engine
