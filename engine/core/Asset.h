#pragma once
// Asset<T>: a reference from data to a loaded, shared, immutable asset (sprite, font,
// clip, text), kept together with the path it was loaded from.
//
// An asset type provides:
//   static constexpr const char* kAssetKind = "text";
//   static std::shared_ptr<T> LoadFromFile(const std::string& fullPath, std::string& error);

#include <memory>
#include <string>

namespace engine {

template <class T>
struct Asset {
    std::shared_ptr<const T> ptr;
    std::string path;  // as written in data, relative to the data folder

    const T* get() const { return ptr.get(); }
    const T* operator->() const { return ptr.get(); }
    explicit operator bool() const { return ptr != nullptr; }
};

// Plain text loaded from a file (page scripts, dialogue lines).
struct TextAsset {
    static constexpr const char* kAssetKind = "text";
    std::string text;
    static std::shared_ptr<TextAsset> LoadFromFile(const std::string& fullPath, std::string& error);
};

}  // namespace engine
