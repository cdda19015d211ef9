/*
 * Turns JSON text, given directly or read from a file, into a Json value; a failure becomes an
 * error in the report and an empty result.
 */
#include "engine/data/JsonFile.h"

#include "engine/core/AssetCache.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

std::optional<Json> ParseJsonText(const std::string& text, const std::string& fileName, DataReport& report) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // Turn the byte offset into line:column for the designer.
        size_t line = 1, col = 1;
        // e.byte counts from 1, so the characters before the bad one number byte - 1. For "{\nab"
        // and byte 4, three characters are walked and the result is 2:2, the "b".
        const size_t end = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        std::string what = e.what();
        // Drops the library's prefix, whose own position would repeat the line:col already in the
        // path.
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        report.Error(fileName, fmt::format("{}:{}", line, col), "malformed JSON: " + what);
        return std::nullopt;
    }
}

std::optional<Json> ReadJsonFile(const std::string& relativePath, DataReport& report) {
    std::ifstream in(AssetCache::FullPath(relativePath), std::ios::binary);
    if (!in) {
        report.Error(relativePath, "/", "cannot open file");
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return ParseJsonText(s.str(), relativePath, report);
}

}  // namespace engine
