/*
 * Reads a text asset whole; null, with the reader's message in `error`, when that fails.
 */
#include "engine/core/Asset.h"

#include "engine/core/FileRead.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::string& fullPath, std::string& error) {
    auto t = std::make_shared<TextAsset>();
    if (!ReadWholeFile(fullPath, t->text, error)) return nullptr;
    return t;
}

}  // namespace engine
