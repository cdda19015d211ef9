#pragma once
// Table cases of bad component data: one component placed on an object of a one-scene data
// folder, and the problem `--validate` must report for it.

#include "support/FrameworkWorld.h"
#include "support/TempDataDir.h"

#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

struct DataIssueCase {
    const char* what;
    std::string component, path, message;  // the component's JSON; the issue's path and text
    bool warning = false;
};

// Validates a data folder holding `c.component` and expects an issue in scenes/level.json at
// `c.path` whose text holds `c.message`, a warning or an error as `c.warning` says.
inline void ExpectDataIssue(const DataIssueCase& c) {
    FrameworkWorld fw;
    TempDataDir dir;
    dir.Write("project.json", R"({"scenes": [{"name": "Level", "file": "scenes/level.json"}]})");
    dir.Write("scenes/level.json",
              R"({"objects": [{"name": "Thing", "components": [)" + c.component + "]}]}");
    engine::DataReport report;
    engine::ValidateDataFolder(report);
    bool found = false;
    for (const auto& i : report.issues())
        found |= i.file == "scenes/level.json" && i.jsonPath == c.path && i.warning == c.warning &&
                 i.message.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": got "
                       << (report.issues().empty() ? "nothing" : report.issues()[0].ToString());
}

}  // namespace test
