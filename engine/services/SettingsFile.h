#pragma once
// Reads one settings file of the services under the data folder (comments allowed).
// Every member is optional; a bad one is logged as an error naming the file and its JSON
// path and leaves the default in place, and an unknown one is an error too, so that a
// misspelt setting is never silently ignored.
//
//   SettingsFile f("settings/ads.json", {"fill", "latency"});
//   f.Number("/fill", settings.fill, 0, 1);

#include "engine/data/DataReport.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace engine {

class SettingsFile {
public:
    // A missing file is no error: the defaults apply.
    SettingsFile(const std::string& relativePath, std::initializer_list<const char*> known);

    bool exists() const { return exists_; }
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

    void Number(const std::string& pointer, double& value, double min, double max);
    void String(const std::string& pointer, std::string& value);
    void Flag(const std::string& pointer, bool& value);
    // The object at `pointer` (null when absent or not an object, the latter reported).
    const nlohmann::json* Object(const std::string& pointer);
    void Error(const std::string& pointer, const std::string& message);

    // While set, problems also go to this report (the data check, --validate).
    static void SetReport(DataReport* report);

private:
    const nlohmann::json* Find(const std::string& pointer) const;

    std::string path_;
    nlohmann::json doc_ = nlohmann::json::object();
    bool exists_ = false;
    bool ok_ = true;
};

// Reads every settings file of the services (ads, remote configuration, analytics) and
// adds their problems to the report.
void CheckServiceSettings(DataReport& report);

}  // namespace engine
