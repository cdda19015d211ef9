/*
 * Turns the JSON sidecar of an image into a SpriteMeta and rejects whatever it does not know.
 * ReadSpriteMeta reads and parses the text, then MetaReader walks the tree: Document handles the
 * top-level keys and passes values down to Entry, Rect and Pivot. Each step returns false on a
 * problem and its caller passes that straight up, so reading stops there. The half-filled result
 * is then dropped and the caller gets only the message.
 */
#include "engine/render/SpriteMeta.h"

#include "engine/core/FileRead.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {
namespace {

using Json = nlohmann::json;

// Collects the first problem with its JSON path.
struct MetaReader {
    std::string problem;

    // Returns false in every case, so that a check can report and leave in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        if (problem.empty()) problem = path + ": " + what;
        return false;
    }
    // `out` must have room for n floats, and may be partly written when a later element is not a
    // number.
    bool Floats(const Json& j, const std::string& path, float* out, size_t n, const char* shape) {
        if (!j.is_array() || j.size() != n) return Fail(path, std::string("expected ") + shape);
        for (size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return Fail(path, std::string("expected ") + shape);
            out[i] = j[i].get<float>();
        }
        return true;
    }
    bool Pivot(const Json& j, const std::string& path, Vector2& out) {
        float f[2];
        if (!Floats(j, path, f, 2, "[x, y]")) return false;
        out = {f[0], f[1]};
        return true;
    }
    bool Rect(const Json& j, const std::string& path, PixelRect& out) {
        float f[4];
        if (!Floats(j, path, f, 4, "[x, y, width, height]")) return false;
        // Only the size is judged here; the image is not known yet, so Sprite::LoadFromFile checks
        // that the rectangle lies inside it.
        if (f[2] <= 0 || f[3] <= 0) return Fail(path, "width and height must be positive");
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    bool Entry(const Json& j, const std::string& path, SpriteMeta::Entry& out) {
        if (!j.is_object()) return Fail(path, "expected an object with \"rect\"");
        if (!j.contains("rect")) return Fail(path, "missing \"rect\"");
        for (auto& [key, value] : j.items()) {
            if (key == "rect" && !Rect(value, path + "/rect", out.rect)) return false;
            // The optional is filled only when the key is present; left empty, the sub-sprite
            // takes the file's default pivot.
            if (key == "pivot" && !Pivot(value, path + "/pivot", out.pivot.emplace())) return false;
            // An unknown key is an error, so a misspelt "pivot" is reported instead of silently
            // leaving the default.
            if (key != "rect" && key != "pivot") return Fail(path + "/" + key, "unknown key");
        }
        return true;
    }
    bool Document(const Json& j, SpriteMeta& out) {
        if (!j.is_object()) return Fail("", "expected an object");
        for (auto& [key, value] : j.items()) {
            const std::string path = "/" + key;
            if (key == "pixelsPerUnit") {
                if (!value.is_number() || value.get<float>() <= 0)
                    return Fail(path, "expected a positive number");
                out.pixelsPerUnit = value.get<float>();
            } else if (key == "pivot") {
                if (!Pivot(value, path, out.pivot)) return false;
            } else if (key == "sprites") {
                if (!value.is_object()) return Fail(path, "expected an object of named sprites");
                // The path grows on the way down: a bad rectangle of "engine" is reported at
                // "/sprites/engine/rect".
                for (auto& [name, entry] : value.items())
                    if (!Entry(entry, path + "/" + name, out.sprites[name])) return false;
            } else if (key == "regions") {
                if (!value.is_array()) return Fail(path, "expected a list of [x, y, width, height]");
                for (size_t i = 0; i < value.size(); ++i)
                    if (!Rect(value[i], path + "/" + std::to_string(i), out.regions.emplace_back()))
                        return false;
            } else {
                return Fail(path, "unknown key");
            }
        }
        return true;
    }
};

}  // namespace

std::optional<SpriteMeta> ReadSpriteMeta(const std::string& metaPath, std::string& error) {
    std::error_code ec;
    // With `ec` the query does not throw; one that fails counts as no file.
    if (!std::filesystem::exists(metaPath, ec)) return SpriteMeta{};  // the meta file is optional
    std::string text;
    if (!ReadWholeFile(metaPath, text, error, kMaxJsonBytes)) {
        error = metaPath + ": " + error;
        return std::nullopt;
    }
    Json doc;
    try {
        // The arguments after the text mean no callback, exceptions on bad syntax, which the catch
        // below turns into a message, and comments in the file allowed.
        doc = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        error = metaPath + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    SpriteMeta meta;
    MetaReader reader;
    if (!reader.Document(doc, meta)) {
        error = metaPath + ": " + reader.problem;
        return std::nullopt;
    }
    return meta;
}

}  // namespace engine
