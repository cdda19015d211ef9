// Checking a whole data folder: every fault once, however many files use the broken one,
// and object trees deeper than the limit, templates included.

#include "support/TempDataDir.h"
#include "support/TestComponents.h"
#include "support/TestWorld.h"

#include "engine/core/Layers.h"
#include "engine/data/ObjectReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateStore.h"
#include "engine/scene/Validator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each test fills a temporary data folder with faulty files, validates the whole folder and checks
// how many errors appear and where they are placed. The counts matter as much as the texts, since
// one fault must not be repeated by everything that depends on it. Loaded templates and layer
// names live outside the fixture, so they are cleared after each test, and also between
// validations that reuse file names.
class ValidatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        TemplateStore::Get().Clear();
        Layers::Reset();
    }
    // No folder is passed in: the check reads the data folder currently in force, which is the
    // temporary one made last.
    DataReport Validate() {
        DataReport r;
        ValidateDataFolder(r);
        return r;
    }
    static std::string Issues(const DataReport& r) {
        std::string s;
        for (const DataIssue& i : r.issues()) s += "\n  " + i.ToString();
        return s;
    }
    // `count` placed copies of a template, as a children list.
    static std::string Uses(const std::string& reference, int count) {
        // For a count of 2 the text is [{"template": "…"}, {"template": "…"}], with the comma
        // written before each entry but the first.
        std::string s = "[";
        for (int i = 0; i < count; ++i)
            s += std::string(i ? ", " : "") + R"({"template": ")" + reference + R"("})";
        return s + "]";
    }
    test::TestWorld tw;
    test::TempDataDir dir;
    SceneManager sm;
};

// Checks its own settings, as game components do.
class NeedsPrefab : public Behaviour {
    SL_COMPONENT(NeedsPrefab, Behaviour)
public:
    Ref<GameObject> prefab;
    // An empty reference counts as an error of the component. When it is empty only because its
    // template failed to load, the first test below expects no second error.
    void Validate(DataChecker& check) const override {
        if (!prefab) check.Error("has no prefab");
    }
};

const char* kProject = R"({"scenes": [{"name": "S", "file": "scenes/s.json"}], "layers": {"8": "Player"}})";

}  // namespace

SL_REFLECT(NeedsPrefab) {
    t.Field("prefab", &NeedsPrefab::prefab);
}

TEST_F(ValidatorTest, ABrokenTemplateIsOneErrorHoweverOftenItIsUsed) {
    dir.Write("project.json", kProject);
    dir.Write("templates/broken.json", R"({"name": )");
    dir.Write("templates/wave.json",
              R"({"name": "Wave", "children": )" + Uses("@templates/broken", 10) + "}");
    dir.Write("templates/other_wave.json",
              R"({"name": "Other", "children": )" + Uses("@templates/broken", 5) + "}");
    dir.Write("scenes/s.json", R"({"objects": [{"name": "S", "components": [{"type": "Everything",
        "prefab": "@templates/broken"}, {"type": "NeedsPrefab", "prefab": "@templates/broken"}], "children": )" +
                                   Uses("@templates/broken", 10) + "}]}");
    // The broken template is used 27 times: 10 and 5 times as a child in the two waves, 10 times
    // in the scene and twice in component fields. The count must still be 1.
    const DataReport r = Validate();
    EXPECT_EQ(r.errorCount(), 1u) << Issues(r);
    EXPECT_TRUE(r.Has("templates/broken.json", "1:10", "malformed JSON")) << Issues(r);

    dir.Write("templates/broken.json", R"({"name": "Fine"})");
    dir.Write("scenes/s.json", R"({"objects": [{"name": "S", "components": [{"type": "NeedsPrefab"}]}]})");
    // The store still remembers the outcome of the first load, so it is emptied for the rewritten
    // file to be read.
    TemplateStore::Get().Clear();
    const DataReport own = Validate();
    EXPECT_TRUE(own.Has("scenes/s.json", "/objects/0/components/0", "has no prefab"))
        << "its own check still runs";
}

TEST_F(ValidatorTest, AMissingTemplateIsNamedAtEachWrongReference) {
    dir.Write("project.json", kProject);
    dir.Write("templates/wave.json", R"({"name": "Wave", "children": )" + Uses("@templates/nope", 2) + "}");
    dir.Write("scenes/s.json", R"({"objects": [{"name": "S", "components": [{"type": "Everything",
        "prefab": "@templates/nope"}]}]})");
    const DataReport r = Validate();
    // One error is for the file that cannot be opened, and three are for the references to it: two
    // children of the wave and one field in the scene. Here each reference is a mistake of its
    // own, unlike uses of a file that exists but is broken.
    EXPECT_EQ(r.errorCount(), 4u) << Issues(r);
    EXPECT_TRUE(r.Has("templates/nope.json", "/", "cannot open file")) << Issues(r);
    EXPECT_TRUE(r.Has("templates/wave.json", "/children/1/template", "cannot load template @templates/nope"));
    EXPECT_TRUE(
        r.Has("scenes/s.json", "/objects/0/components/0/prefab", "cannot load template @templates/nope"));
}

TEST_F(ValidatorTest, AnUnreadableProjectFileIsOneErrorNotOnePerLayerName) {
    struct Case {
        const char* project;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"", "1:1", "malformed JSON"},
        {"[]", "/", "the project file holds an object"},
        {R"({"scenes": [{"name": "S", "file": "scenes/s.json"}], "layers": 8})", "/layers", "layers are"},
    };
    for (const Case& c : cases) {
        // This folder takes the place of the fixture's for one pass of the loop.
        test::TempDataDir data;
        data.Write("project.json", c.project);
        // The scene and the three templates all use the layer "Player", which the unusable project
        // file could not define. Reported one by one, they would add four errors to the single
        // real one.
        data.Write("scenes/s.json", R"({"objects": [{"name": "A", "layer": "Player"}]})");
        for (const char* name : {"a", "b", "c"})
            data.Write(std::string("templates/") + name + ".json", R"({"name": "T", "layer": "Player"})");
        const DataReport r = Validate();
        EXPECT_EQ(r.errorCount(), 1u) << c.project << Issues(r);
        EXPECT_TRUE(r.Has("project.json", c.path, c.message)) << c.project << Issues(r);
        // The next case writes templates with the same names, so those loaded here must not be
        // reused.
        TemplateStore::Get().Clear();
    }

    // With a readable project file a misspelt layer is still reported, so the silence above holds
    // only when the layer names could not be read.
    test::TempDataDir named;
    named.Write("project.json", kProject);
    named.Write("scenes/s.json", R"({"objects": [{"name": "A", "layer": "Plyer"}]})");
    const DataReport r = Validate();
    EXPECT_TRUE(r.Has("scenes/s.json", "/objects/0/layer", "unknown layer \"Plyer\"")) << Issues(r);
}

TEST_F(ValidatorTest, PathsInTheProjectFileStayInsideTheDataFolder) {
    dir.Write("project.json",
              R"({"scenes": [{"name": "S", "file": "/etc/passwd"}, {"name": "T", "file": "../t.json"}],
        "physics": "/dev/zero"})");
    // The count is not checked here, only that each of the three paths is refused at its own
    // field.
    const DataReport r = Validate();
    EXPECT_TRUE(r.Has("project.json", "/scenes/0/file", "scene file '/etc/passwd' is absolute")) << Issues(r);
    EXPECT_TRUE(r.Has("project.json", "/scenes/1/file", "scene file '../t.json' leaves the data folder"))
        << Issues(r);
    EXPECT_TRUE(r.Has("project.json", "/physics", "physics settings file '/dev/zero' is absolute"))
        << Issues(r);
}

TEST_F(ValidatorTest, PlacedTemplatesCountTowardsTheDepthLimit) {
    // A chain of `levels` objects with `leaf` as the last one's children.
    auto chain = [](int levels, const std::string& leaf) {
        // chain(2, "[]") gives {"name": "L", "children": [{"name": "L", "children": []}]}. The
        // outermost object has no brackets of its own, so the caller can place it in a list or use
        // it as a whole file.
        std::string s;
        for (int i = 0; i < levels; ++i) s += std::string(i ? "[" : "") + R"({"name": "L", "children": )";
        s += leaf;
        for (int i = 0; i < levels; ++i) s += std::string(i ? "]" : "") + "}";
        return s;
    };
    dir.Write("project.json", kProject);
    dir.Write("templates/tall.json", chain(60, "[]"));
    // The scene's 45 levels and the template's 60 are each within the limit of 100, but placed
    // together they make 105.
    dir.Write("scenes/s.json", R"({"objects": [)" + chain(45, Uses("@templates/tall", 1)) + "]}");
    const DataReport r = Validate();
    ASSERT_EQ(r.errorCount(), 1u) << Issues(r);
    std::string at = "/objects/0";
    // The first object is "/objects/0" and the 45th lies 44 children below it. The placed template
    // is one deeper, which takes 45 steps. The error is expected there, at the use in the scene,
    // not inside the template.
    for (int i = 1; i < 46; ++i) at += "/children/0";
    EXPECT_TRUE(r.Has("scenes/s.json", at + "/template", "objects nest deeper than 100 levels")) << Issues(r);
}
