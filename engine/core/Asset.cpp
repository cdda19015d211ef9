/*
 * Reads a whole text file into a new asset, or returns null with a message when it cannot be
 * opened.
 */
#include "engine/core/Asset.h"

#include <fstream>
#include <sstream>

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::string& fullPath, std::string& error) {
    // Binary mode keeps line endings exactly as stored.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot open text file";
        return nullptr;
    }
    std::ostringstream s;
    s << in.rdbuf();
    auto t = std::make_shared<TextAsset>();
    t->text = s.str();
    return t;
}

}  // namespace engine
