#pragma once
// The version of a data folder, as recordings note it: a hash of the path and bytes of
// every file under it. A replay of a recording made on other data plays another game.

#include <string>

namespace engine {

// Sixteen hex digits; the same for the same files, wherever the folder lies.
std::string DataVersion(const std::string& dataDir);

}  // namespace engine
