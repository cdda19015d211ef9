#pragma once
// Problems found in designer data, each naming the file and the JSON path in it.

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

struct DataIssue {
    std::string file;      // relative to the data folder
    std::string jsonPath;  // JSON pointer ("/objects/0/components/1/speed"), or "line:col" for syntax errors
    std::string message;
    bool warning = false;
    // "file: /json/path: message"
    std::string ToString() const;
};

// Keeps each issue once: the same message at the same place is one fault, however many
// files use the one that has it.
class DataReport {
public:
    void Error(const std::string& file, const std::string& jsonPath, const std::string& message);
    void Warning(const std::string& file, const std::string& jsonPath, const std::string& message);

    bool ok() const { return errorCount_ == 0; }
    size_t errorCount() const { return errorCount_; }
    size_t warningCount() const { return issues_.size() - errorCount_; }
    const std::vector<DataIssue>& issues() const { return issues_; }
    // True when some issue's text contains every given piece.
    bool Has(const std::string& file, const std::string& jsonPath, const std::string& messagePart) const;
    // Writes every issue to the engine log (errors as errors, warnings as warnings).
    void Log() const;
    void Merge(const DataReport& other);

private:
    void Add(DataIssue issue);

    std::vector<DataIssue> issues_;
    std::unordered_set<std::string> seen_;  // ToString() and kind of every issue
    size_t errorCount_ = 0;
};

}  // namespace engine
