/*
 * Turns JSON text into a value, or into a reported error that says where the fault lies.
 * ReadJsonFile checks the path, reads the file under a size limit and hands the text to
 * ParseJsonText, which measures the nesting before it lets the parser run. The parser's syntax and
 * number overflow exceptions end as report entries, so callers test the returned optional.
 */
#include "engine/data/JsonFile.h"

#include "engine/core/AssetCache.h"
#include "engine/core/FileRead.h"

#include <fmt/format.h>

namespace engine {
namespace {

// "line:column" of a byte offset, for the designer.
std::string LineAndColumn(const std::string& text, size_t offset) {
    size_t line = 1, col = 1;
    // An offset past the end counts as the end. Columns count bytes: in "a\nbc", offset 3 gives
    // 2:2.
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return fmt::format("{}:{}", line, col);
}

// The offset of the first '[' or '{' that opens level `kMaxJsonDepth + 1`, or npos. Skips
// strings and comments the way the parser reads them; what it gets wrong in malformed
// text the parser reports anyway.
size_t TooDeepAt(const std::string& text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) return std::string::npos;
        } else if (ch == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) return std::string::npos;
            // Steps onto the closing '/', and the loop's own increment then leaves the comment.
            ++i;
        } else if (ch == '[' || ch == '{') {
            // With a limit of 256, the 256th open bracket passes and the 257th returns its offset.
            if (++depth > kMaxJsonDepth) return i;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

}  // namespace

std::optional<Json> ParseJsonText(const std::string& text, const std::string& fileName, DataReport& report) {
    if (const size_t deep = TooDeepAt(text); deep != std::string::npos) {
        report.Error(fileName, LineAndColumn(text, deep),
                     fmt::format("values nest deeper than {} levels", kMaxJsonDepth));
        return std::nullopt;
    }
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        // The parser counts bytes from 1 and LineAndColumn from 0, hence the step back; a count of
        // 0 stays at the start.
        report.Error(fileName, LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0), "malformed JSON: " + what);
    } catch (const Json::out_of_range& e) {
        // A number too large for any number type ("1e999"); the message quotes it.
        std::string what = e.what();
        if (auto p = what.find("number overflow"); p != std::string::npos) what = what.substr(p);
        const size_t quote = what.find('\'');
        // This exception carries no byte offset, so the number between the quotes is looked up in
        // the text; the length drops the closing quote.
        const size_t at = quote == std::string::npos
                              ? std::string::npos
                              : text.find(what.substr(quote + 1, what.size() - quote - 2));
        report.Error(fileName, at == std::string::npos ? "/" : LineAndColumn(text, at),
                     "malformed JSON: " + what);
    }
    return std::nullopt;
}

std::optional<Json> ReadJsonFile(const std::string& relativePath, DataReport& report) {
    if (const std::string problem = AssetCache::PathProblem(relativePath, "file path"); !problem.empty()) {
        report.Error(relativePath, "/", problem);
        return std::nullopt;
    }
    std::string text, error;
    if (!ReadWholeFile(AssetCache::FullPath(relativePath), text, error, kMaxJsonBytes)) {
        report.Error(relativePath, "/", "cannot open file: " + error);
        return std::nullopt;
    }
    return ParseJsonText(text, relativePath, report);
}

}  // namespace engine
