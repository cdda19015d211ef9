/*
 * Collects the problems found while data files are read, keeping each distinct one once, in the
 * order first reported. Errors, warnings and merged reports all pass through Add, which keeps the
 * duplicate set, the error count and the list in step.
 */
#include "engine/data/DataReport.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

std::string DataIssue::ToString() const {
    std::string s = file;
    if (!jsonPath.empty()) s += ": " + jsonPath;
    return s + ": " + message;
}

void DataReport::Add(DataIssue issue) {
    // The key begins with the kind, so the same text can stand once as an error and once as a
    // warning.
    if (!seen_.insert((issue.warning ? "w " : "e ") + issue.ToString()).second) return;
    if (!issue.warning) ++errorCount_;
    issues_.push_back(std::move(issue));
}

void DataReport::Error(const std::string& file, const std::string& jsonPath, const std::string& message) {
    // An empty path is stored as "/", so Has must be given "/" to find it.
    Add({file, jsonPath.empty() ? "/" : jsonPath, message, false});
}

void DataReport::Warning(const std::string& file, const std::string& jsonPath, const std::string& message) {
    Add({file, jsonPath.empty() ? "/" : jsonPath, message, true});
}

bool DataReport::Has(const std::string& file, const std::string& jsonPath,
                     const std::string& messagePart) const {
    return std::any_of(issues_.begin(), issues_.end(), [&](const DataIssue& i) {
        return i.file == file && i.jsonPath == jsonPath && i.message.find(messagePart) != std::string::npos;
    });
}

void DataReport::Log() const {
    for (const DataIssue& i : issues_) {
        if (i.warning)
            Log::Warning("{}", i.ToString());
        else
            Log::Error("{}", i.ToString());
    }
}

void DataReport::Merge(const DataReport& other) {
    for (const DataIssue& i : other.issues_) Add(i);
}

}  // namespace engine
