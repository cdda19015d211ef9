#pragma once
// Reads a designer JSON file (comments allowed) under the data folder.

#include "engine/core/Reflection.h"
#include "engine/data/DataReport.h"

#include <optional>
#include <string>

namespace engine {

// Lists and objects inside each other: deeper text is refused before it is parsed, so that
// nothing that walks a value (error messages, the reader) runs out of stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses `relativePath` under the data folder; on failure reports why it cannot be read
// (a path outside the data folder, a folder, a file over kMaxJsonBytes), the syntax error
// with its line and column, or nesting deeper than kMaxJsonDepth, and returns nothing.
std::optional<Json> ReadJsonFile(const std::string& relativePath, DataReport& report);
std::optional<Json> ParseJsonText(const std::string& text, const std::string& fileName, DataReport& report);

}  // namespace engine
