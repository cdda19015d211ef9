// The project file's play aspect: a [width, height] pair, or an error naming the field.

#include "engine/scene/Project.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// For each row a small project file is written and loaded, and both the resulting ratio and the
// presence of an error for the field are checked.
TEST(ProjectTest, TheAspectIsAWidthAndHeightPair) {
    struct Case {
        std::string aspect;  // the field's JSON, "" for none
        // Width divided by height, so [9, 16] gives 0.5625. It is 0 when the field is absent and
        // also when its value is refused.
        float expected;
        bool error;
    };
    const std::vector<Case> cases = {
        {"", 0, false},   {"[9, 16]", 0.5625f, false}, {"[16, 9]", 16.f / 9.f, false},
        {"[9]", 0, true}, {"[0, 16]", 0, true},        {"\"9:16\"", 0, true},
    };
    for (const Case& c : cases) {
        test::TempDataDir dir;
        // The comma belongs to the optional field, so leaving the field out still gives valid
        // JSON.
        const std::string field = c.aspect.empty() ? "" : ", \"aspect\": " + c.aspect;
        dir.Write("project.json", R"({"scenes": [{"name": "A", "file": "scenes/a.json"}])" + field + "}");
        engine::DataReport report;
        const engine::Project p = engine::Project::Load(report);
        EXPECT_FLOAT_EQ(p.playAspect, c.expected) << c.aspect;
        EXPECT_EQ(report.Has("project.json", "/aspect", "[width, height]"), c.error) << c.aspect;
    }
}
