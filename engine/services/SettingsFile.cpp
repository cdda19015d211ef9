/*
 * Reads a JSON settings file and hands out its members by JSON pointer. The constructor loads the
 * document and flags unknown names; the typed readers then overwrite the caller's variable only
 * when the member exists and passes its check, so callers fill in defaults first. Problems go to
 * the log and to the shared report, if one is set, and clear ok_.
 */
#include "engine/services/SettingsFile.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {
// Returns a reference to the pointer itself, so SetReport can assign through it.
DataReport*& Report() {
    static DataReport* r = nullptr;
    return r;
}
}  // namespace

void SettingsFile::SetReport(DataReport* report) {
    Report() = report;
}

SettingsFile::SettingsFile(const std::string& relativePath, std::initializer_list<const char*> known)
    : path_(relativePath) {
    // Leaves doc_ an empty object and ok_ true, so later lookups find nothing and change nothing.
    if (!std::filesystem::exists(AssetCache::FullPath(relativePath))) return;
    exists_ = true;
    // A local report collects the parse problems even when no shared one is set.
    DataReport report;
    auto doc = ReadJsonFile(relativePath, report);
    if (!doc) {
        report.Log();
        if (Report()) Report()->Merge(report);
        ok_ = false;
        return;
    }
    // doc_ is still the empty object here, so the readers remain usable after this error.
    if (!doc->is_object()) {
        Error("", "expected an object of settings");
        return;
    }
    doc_ = std::move(*doc);
    for (const auto& item : doc_.items()) {
        // A named key, not a structured binding: clang 14 and the browser build's clang cannot
        // capture those.
        const std::string& key = item.key();
        // Only top-level names are compared; members inside a nested object are not checked here.
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
            Error("/" + key, "unknown setting");
    }
}

void SettingsFile::Error(const std::string& pointer, const std::string& message) {
    // An empty pointer means the whole document and is shown as "/".
    Log::Error("{}: {}: {}", path_, pointer.empty() ? "/" : pointer, message);
    if (Report()) Report()->Error(path_, pointer.empty() ? "/" : pointer, message);
    ok_ = false;
}

const nlohmann::json* SettingsFile::Find(const std::string& pointer) const {
    // The pointer must be empty or begin with "/", or the library throws. The result points into
    // doc_ and is valid only as long as this object.
    const nlohmann::json::json_pointer p(pointer);
    return doc_.contains(p) ? &doc_.at(p) : nullptr;
}

void SettingsFile::Number(const std::string& pointer, double& value, double min, double max) {
    const nlohmann::json* j = Find(pointer);
    if (!j) return;
    // The type is tested first, since reading a string as a double would throw. Both bounds are
    // allowed: with 0.01 to 120, 120 is taken, while 0 is reported and the default stays.
    if (!j->is_number() || !std::isfinite(j->get<double>()) || j->get<double>() < min ||
        j->get<double>() > max)
        return Error(pointer, fmt::format("expected a number from {} to {}, got {}", min, max, j->dump()));
    value = j->get<double>();
}

void SettingsFile::String(const std::string& pointer, std::string& value) {
    const nlohmann::json* j = Find(pointer);
    if (!j) return;
    if (!j->is_string()) return Error(pointer, "expected a string, got " + j->dump());
    value = j->get<std::string>();
}

void SettingsFile::Flag(const std::string& pointer, bool& value) {
    const nlohmann::json* j = Find(pointer);
    if (!j) return;
    // Numbers do not stand in for flags: 1 is reported as an error, not read as true.
    if (!j->is_boolean()) return Error(pointer, "expected true or false, got " + j->dump());
    value = j->get<bool>();
}

const nlohmann::json* SettingsFile::Object(const std::string& pointer) {
    const nlohmann::json* j = Find(pointer);
    if (!j) return nullptr;
    if (!j->is_object()) {
        Error(pointer, "expected an object");
        return nullptr;
    }
    return j;
}

}  // namespace engine
