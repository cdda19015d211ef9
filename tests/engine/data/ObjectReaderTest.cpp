// Reading objects from designer JSON: every kind of field, references, and the errors
// bad data gives (each naming the file and the JSON path).

#include "support/TempDataDir.h"
#include "support/TestComponents.h"
#include "support/TestWorld.h"

#include "engine/core/FileRead.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Reads a scene document from text with no templates available.
struct Read {
    // Runs the whole load in the constructor, so a test only has to look at `report` and the scene
    // afterwards.
    explicit Read(const std::string& text, const std::string& file = "scenes/test.json")
        : reader(file, report, nullptr) {
        // Created before parsing, so Root() has a scene to search even when the text is malformed.
        scene = tw.world().CreateScene("Loaded", 1, false);
        // Malformed text gives no document, only an error in the report, and the three passes
        // below are skipped.
        if (auto doc = ParseJsonText(text, file, report)) {
            reader.ReadScene(*doc, scene);
            // References wait until the whole scene is read, because they may name objects that
            // come later in the text. Components are validated last, once their references are
            // filled in.
            reader.ResolveReferences();
            reader.ValidateComponents();
        }
    }
    // Looks at root objects only and gives null when none has the name; children are reached
    // through the root's transform.
    GameObject* Root(const std::string& name) const {
        for (GameObject* g : scene->GetRootGameObjects())
            if (g->name() == name) return g;
        return nullptr;
    }
    // Members are built in the order declared here, so the report exists before the reader that is
    // handed it.
    test::TestWorld tw;
    DataReport report;
    ObjectReader reader;
    Scene* scene = nullptr;
};

}  // namespace

TEST(ObjectReaderTest, ReadsEveryKindOfFieldAndObjectSetting) {
    test::TempDataDir dir;
    // The "text" field below names this file, and loading it is part of reading the component.
    dir.Write("text/hello.txt", "hello");
    // Ship's component refers to Gun and to Gun's Marker, both of which come later in the text, so
    // this also covers references forward.
    Read r(R"({ "objects": [
        { "name": "Ship", "tag": "Player", "layer": 5, "active": false, "position": [1, 2], "rotation": 90,
          "scale": 2,
          "components": [ { "type": "Everything", "enabled": false, "count": 7, "speed": 1.5, "armed": true,
              "label": "x", "offset": [1, 2], "target": [1, 2, 3], "tint": "#FF000080", "mode": "Magnet",
              "other": "#Ship/Gun", "marker": "#Ship/Gun:Marker", "text": "text/hello.txt",
              "numbers": [1, 2, 3], "targets": ["#Ship", "#Ship/Gun"],
              "cruiser": { "speed": 4, "steps": [5] },
              "onClick": { "target": "#Ship", "component": "Everything", "method": "HitBy", "arg": 2 } } ],
          "children": [ { "name": "Gun", "position": [0, 1], "components": [ { "type": "Marker", "id": 9 } ] } ] }
    ] })");
    // The streamed message is evaluated only on failure, so front() is not called on an empty list
    // of issues.
    ASSERT_TRUE(r.report.ok()) << r.report.issues().front().ToString();
    GameObject* ship = r.Root("Ship");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->tag(), "Player");
    EXPECT_EQ(ship->layer(), 5);
    EXPECT_FALSE(ship->activeSelf());
    // Two numbers are enough for a position; z is then 0.
    EXPECT_EQ(ship->transform()->localPosition(), Vector3(1, 2, 0));
    // A single number as rotation is the angle about z.
    EXPECT_NEAR(ship->transform()->localEulerAngles().z, 90.f, 1e-3);
    // A single number as scale applies to all three axes.
    EXPECT_EQ(ship->transform()->localScale(), Vector3(2, 2, 2));

    auto* e = ship->GetComponent<test::Everything>();
    ASSERT_NE(e, nullptr);
    GameObject* gun = ship->transform()->Find("Gun")->gameObject();
    EXPECT_FALSE(e->enabled());
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 1.5f);
    EXPECT_TRUE(e->armed);
    EXPECT_EQ(e->label, "x");
    EXPECT_EQ(e->offset, Vector2(1, 2));
    EXPECT_EQ(e->target, Vector3(1, 2, 3));
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(e->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(e->mode, test::Mode::Magnet);
    EXPECT_EQ(e->other.get(), gun);
    // The part after the colon in "#Ship/Gun:Marker" picks the component on the object that the
    // path finds.
    EXPECT_EQ(e->marker.get(), gun->GetComponent<test::Marker>());
    EXPECT_EQ(e->text->text, "hello");
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->targets.size(), 2u);
    EXPECT_EQ(e->targets[1].get(), gun);
    EXPECT_FLOAT_EQ(e->cruiser.speed, 4);
    EXPECT_EQ(e->cruiser.steps, (std::vector<int>{5}));
    // The binding calls HitBy with the stored argument 2, even though Ship is inactive and the
    // component disabled.
    EXPECT_TRUE(e->onClick.Invoke());
    EXPECT_EQ(e->hits, 2);
    EXPECT_EQ(gun->GetComponent<test::Marker>()->id, 9);
    EXPECT_FALSE(ship->activeInHierarchy()) << "nothing wakes while the scene is not loaded";
}

TEST(ObjectReaderTest, BadDataNamesTheFileAndThePath) {
    // Left empty, so "text/none.txt" is sure to be missing.
    test::TempDataDir dir;
    struct Case {
        const char* what;
        std::string components;  // the components list of object "A"
        std::string path;
        std::string message;
    };
    // Each path leads to the innermost value at fault, counting list elements from 0: in [1, "x"]
    // the bad one is numbers/1. Messages are given in part, just enough to tell one error from
    // another.
    const Case cases[] = {
        {"unknown component", R"([{"type": "Nope"}])", "/objects/0/components/0/type",
         "unknown component type 'Nope'"},
        {"unknown field", R"([{"type": "Marker", "idd": 1}])", "/objects/0/components/0/idd",
         "no field 'idd'"},
        {"wrong value type", R"([{"type": "Marker", "id": "one"}])", "/objects/0/components/0/id",
         "expected an integer"},
        {"wrong list element", R"([{"type": "Everything", "numbers": [1, "x"]}])",
         "/objects/0/components/0/numbers/1", "expected an integer"},
        {"bad enum name", R"([{"type": "Everything", "mode": "Fast"}])", "/objects/0/components/0/mode",
         "expected one of Cruiser, HomingMissile, Magnet, Tailer"},
        {"unknown nested field", R"([{"type": "Everything", "cruiser": {"sped": 1}}])",
         "/objects/0/components/0/cruiser/sped", "unknown field"},
        {"dangling reference", R"([{"type": "Everything", "other": "#A/Missing"}])",
         "/objects/0/components/0/other", "no object 'A/Missing'"},
        {"reference to a missing component", R"([{"type": "Everything", "marker": "#A"}])",
         "/objects/0/components/0/marker", "'A' has no component"},
        {"missing asset file", R"([{"type": "Everything", "text": "text/none.txt"}])",
         "/objects/0/components/0/text", "cannot load text 'text/none.txt'"},
        {"template without templates", R"([{"type": "Everything", "prefab": "@templates/x"}])",
         "/objects/0/components/0/prefab", "templates cannot be referenced here"},
        {"binding to a missing method",
         R"([{"type": "Everything", "onClick": {"target": "#A", "component": "Everything", "method": "Nope"}}])",
         "/objects/0/components/0/onClick/method", "no bindable method 'Nope'"},
        {"binding argument of the wrong type",
         R"([{"type": "Everything", "onClick": {"target": "#A", "component": "Everything", "method": "HitBy", "arg": "x"}}])",
         "/objects/0/components/0/onClick/arg", "takes an integer"},
        {"binding to a missing object",
         R"([{"type": "Everything", "onClick": {"target": "#B", "component": "Everything", "method": "Hit"}}])",
         "/objects/0/components/0/onClick/target", "no object 'B'"},
        {"binding to a missing component",
         R"([{"type": "Everything", "onClick": {"target": "#A", "component": "Marker", "method": "Hit"}}])",
         "/objects/0/components/0/onClick/method", "Marker has no bindable method 'Hit'"},
        {"a transform component", R"([{"type": "Transform"}])", "/objects/0/components/0/type",
         "every object has a Transform"},
    };
    for (const Case& c : cases) {
        // A fresh world and report for each case, so no error carries over. Object A is the first
        // in the list, hence /objects/0 in the paths.
        Read r(R"({"objects": [{"name": "A", "components": )" + c.components + "}]}");
        // The list may be empty when this fails, so the message checks before it calls front().
        EXPECT_TRUE(r.report.Has("scenes/test.json", c.path, c.message))
            << c.what << ": got "
            << (r.report.issues().empty() ? "no error" : r.report.issues().front().ToString());
    }
}

TEST(ObjectReaderTest, MalformedJsonGivesLineAndColumn) {
    Read r("{\n  \"objects\": [\n    { \"name\": \"A\", }\n  ]\n}");
    // Must stop the test on failure, since front() below needs an issue to be there.
    ASSERT_EQ(r.report.errorCount(), 1u);
    const DataIssue& i = r.report.issues().front();
    EXPECT_EQ(i.file, "scenes/test.json");
    EXPECT_EQ(i.jsonPath, "3:20");
    EXPECT_NE(i.message.find("malformed JSON"), std::string::npos);
}

TEST(ObjectReaderTest, ObjectLevelMistakes) {
    // Five mistakes in one document: each has to be reported, so reading must go on after an
    // error.
    Read r(
        R"({"objects": [{"name": "A", "layer": "NoSuchLayer", "position": [1], "colour": 1, "children": {}}],
               "extra": 1})");
    EXPECT_TRUE(r.report.Has("scenes/test.json", "/objects/0/layer", "unknown layer"));
    EXPECT_TRUE(r.report.Has("scenes/test.json", "/objects/0/position", "expected [x, y, z]"));
    EXPECT_TRUE(r.report.Has("scenes/test.json", "/objects/0/colour", "unknown field"));
    EXPECT_TRUE(r.report.Has("scenes/test.json", "/objects/0/children", "expected a list"));
    EXPECT_TRUE(r.report.Has("scenes/test.json", "/extra", "unknown field"));
}

TEST(ObjectReaderTest, AssetPathsMustNameAFileInsideTheDataFolder) {
    test::TempDataDir dir;
    dir.Write("text/hello.txt", "hello");
    // Written empty first, because resize_file works only on a file that exists.
    dir.Write("big.txt", "");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(dir.root() / "big.txt", kMaxAssetBytes + 1);  // sparse: takes no disk
    struct Case {
        std::string path;  // as written in the JSON string
        std::string message;
    };
    const Case cases[] = {
        {"", "text asset path is empty"},
        {"text", "it is a folder, not a file"},
        {".", "it is a folder, not a file"},
        {"text\\u0000hello.txt", "holds a NUL character"},
        {"/dev/zero", "is absolute"},
        {"/etc/passwd", "is absolute"},
        {"../etc/passwd", "leaves the data folder"},
        {"text/../../x", "leaves the data folder"},
        {"big.txt", "more than the 67108864 a data file may have"},
    };
    for (const Case& c : cases) {
        Read r(R"({"objects": [{"name": "A", "components": [{"type": "Everything", "text": ")" + c.path +
               R"("}]}]})");
        EXPECT_TRUE(r.report.Has("scenes/test.json", "/objects/0/components/0/text", c.message))
            << c.path << ": got "
            << (r.report.issues().empty() ? "no error" : r.report.issues().front().ToString());
        // A refused path must be reported once, not again by a later pass.
        EXPECT_EQ(r.report.errorCount(), 1u) << c.path;
    }
}

TEST(ObjectReaderTest, NumbersThatDoNotFitTheFieldAreErrors) {
    test::TempDataDir dir;
    struct Case {
        std::string object;  // the settings of object "A"
        std::string path;
        std::string message;
    };
    // Start of the path for cases that set a component field; those that set the object's own
    // fields write theirs in full.
    const std::string at = "/objects/0/components/0/";
    // Several values would look valid if cut to 32 bits: 4294967297 would become 1,
    // 18446744073709551615 would become -1, and 4294967298 as a mode would become 2, which is
    // Magnet. The check must therefore come before any narrowing. 1e39 fits a double but not a
    // float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {R"("components": [{"type": "Everything", "count": 4294967297}])", at + "count",
         "4294967297 is out of range"},
        {R"("components": [{"type": "Everything", "count": 10000000000}])", at + "count", "an integer from"},
        {R"("components": [{"type": "Everything", "count": -2147483649}])", at + "count", "out of range"},
        {R"("components": [{"type": "Everything", "count": 18446744073709551615}])", at + "count",
         "out of range"},
        {R"("components": [{"type": "Everything", "count": 1e39}])", at + "count", "out of range"},
        {R"("components": [{"type": "Everything", "numbers": [1, 4294967297]}])", at + "numbers/1",
         "out of range"},
        {R"("components": [{"type": "Everything", "mode": 4294967298}])", at + "mode", "expected one of"},
        {R"("components": [{"type": "Everything", "speed": 1e39}])", at + "speed", "1e+39 is out of range"},
        {R"("components": [{"type": "Everything", "speed": -1e300}])", at + "speed", "a number from -3.4e38"},
        {R"("components": [{"type": "Everything", "offset": [0, 1e39]}])", at + "offset/1", "out of range"},
        {R"("components": [{"type": "Everything", "tint": [1, 1, 1e39, 1]}])", at + "tint/2", "out of range"},
        {R"("components": [{"type": "Everything", "cruiser": {"speed": 1e39}}])", at + "cruiser/speed",
         "out of range"},
        {R"("components": [{"type": "Everything", "onClick": {"target": "#A", "component": "Everything",
            "method": "HitBy", "arg": 4294967298}}])",
         at + "onClick/arg", "out of range"},
        {R"("position": [1e39, 0])", "/objects/0/position/0", "out of range"},
        {R"("rotation": 1e39)", "/objects/0/rotation", "out of range"},
        {R"("scale": 1e39)", "/objects/0/scale", "out of range"},
        {R"("scale": [1, 1e39])", "/objects/0/scale/1", "out of range"},
        {R"("layer": 4294967304)", "/objects/0/layer", "unknown layer 4294967304"},
    };
    for (const Case& c : cases) {
        // The case's text goes in beside the name, so it can set components as well as position,
        // rotation, scale or layer.
        Read r(R"({"objects": [{"name": "A", )" + c.object + "}]}");
        EXPECT_TRUE(r.report.Has("scenes/test.json", c.path, c.message))
            << c.object << ": got "
            << (r.report.issues().empty() ? "no error" : r.report.issues().front().ToString());
    }
}

TEST(ObjectReaderTest, NumbersAtTheEdgesOfTheirRangeAreRead) {
    // The largest and smallest int and floats just inside their range must pass. 7.0 counts as an
    // integer because it has no fraction, and an enum may be given by number.
    Read r(R"({"objects": [{"name": "A", "scale": 3e38, "components": [
        {"type": "Everything", "count": 2147483647, "numbers": [-2147483648, 7.0], "speed": -3.4e38, "mode": 2}]}]})");
    ASSERT_TRUE(r.report.ok()) << r.report.issues().front().ToString();
    auto* e = r.Root("A")->GetComponent<test::Everything>();
    EXPECT_EQ(e->count, 2147483647);
    EXPECT_EQ(e->numbers, (std::vector<int>{-2147483648, 7}));
    EXPECT_FLOAT_EQ(e->speed, -3.4e38f);
    EXPECT_EQ(e->mode, test::Mode::Magnet);
    EXPECT_FLOAT_EQ(r.Root("A")->transform()->localScale().x, 3e38f);
}

TEST(ObjectReaderTest, NumbersBeyondEveryTypeAreMalformedJsonWithTheirPlace) {
    Read r("{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e999, 0]}]}");
    ASSERT_EQ(r.report.errorCount(), 1u);
    EXPECT_TRUE(r.report.Has("scenes/test.json", "2:30", "number overflow parsing '1e999'"))
        << r.report.issues().front().ToString();
}

TEST(ObjectReaderTest, DeepNestingIsOneErrorAndNoCrash) {
    std::string tree;
    // Builds a chain of 120 objects, each the only child of the one before, which is 20 more than
    // may nest. With two JSON levels for each object and two around them the text is 242 levels
    // deep, still under the JSON limit of 256, so only the object limit can be hit.
    for (int i = 1; i <= 120; ++i) tree += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 1; i <= 120; ++i) tree += "]}";
    Read children(R"({"objects": [)" + tree + "]}");
    // One error for the first object that is too deep, and none for those below it.
    ASSERT_EQ(children.report.errorCount(), 1u) << children.report.issues().front().ToString();
    std::string below;
    // Adds 100 steps below L1, which leads to L101, the first object over the limit.
    for (int i = 2; i <= kMaxObjectDepth + 1; ++i) below += "/children/0";
    EXPECT_TRUE(
        children.report.Has("scenes/test.json", "/objects/0" + below, "objects nest deeper than 100 levels"))
        << children.report.issues().front().ToString();
    // Walks down the first children. The count starts at 1 for L1 itself, so it ends at the number
    // of objects in the chain.
    const Transform* level = children.Root("L1")->transform();
    int levels = 1;
    for (; !level->children().empty(); ++levels) level = level->children().front();
    EXPECT_EQ(levels, kMaxObjectDepth) << "the objects above the limit are read";

    // Deep enough that a parser going one call deeper for each bracket could run out of stack, so
    // the limit has to stop it during parsing.
    const int n = 100000;
    const std::string text =
        R"({"objects": [{"name": "A", "components": [{"type": "Everything", "numbers": )" +
        std::string(n, '[') + std::string(n, ']') + "}]}]}";
    Read lists(text);
    ASSERT_EQ(lists.report.errorCount(), 1u);
    // The document, the objects list, A, its components list and the component are levels 1 to 5,
    // so the first bracket of "numbers" opens level 6. No earlier place in the text has two
    // brackets in a row.
    const size_t opensLevel6 = text.find("[[");  // the value starts five levels down
    // Level 257 is the first one refused. It opens 251 brackets after level 6, which is
    // kMaxJsonDepth - 5, and the final 1 turns an offset from 0 into a column from 1. The text has
    // no line breaks, so the line is 1.
    const std::string column = "1:" + std::to_string(opensLevel6 + (kMaxJsonDepth - 5) + 1);
    EXPECT_TRUE(lists.report.Has("scenes/test.json", column, "values nest deeper than 256 levels"))
        << lists.report.issues().front().ToString();
}
