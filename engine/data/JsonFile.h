#pragma once
// Reads a designer JSON file (comments allowed) under the data folder.

#include "engine/core/Reflection.h"
#include "engine/data/DataReport.h"

#include <optional>
#include <string>

namespace engine {

// Parses `relativePath` under the data folder; on failure reports "cannot open" or the
// syntax error with its line and column, and returns nothing.
std::optional<Json> ReadJsonFile(const std::string& relativePath, DataReport& report);
std::optional<Json> ParseJsonText(const std::string& text, const std::string& fileName, DataReport& report);

}  // namespace engine
