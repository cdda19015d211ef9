// Canvases written as scene data: every widget's settings, references and bindings load
// and work; a button binding that names something missing is a load error with its path.

#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace test {

// A manager that publishes a class-wide instance, as the game's managers do.
class Manager : public Behaviour {
    SL_COMPONENT(Manager, Behaviour)
public:
    static Manager* instance;
    int clicks = 0;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // A newer Manager may already have taken instance over in its Awake; without this check,
        // destroying the old one afterwards would wipe out the new one's entry.
        if (instance == this) instance = nullptr;
    }
    void Click() { ++clicks; }
};

Manager* Manager::instance = nullptr;

}  // namespace test

SL_REFLECT(test::Manager) {
    // The address of the static pointer is registered, not its value, because instance changes as
    // Managers wake and are destroyed. Recorder registers nothing of the kind, and the
    // replaced-target test below turns on that difference.
    t.Instance(&test::Manager::instance);
    t.Method("Click", &test::Manager::Click);
}

TEST(UiDataTest, TheFixtureCanvasLoadsAndItsBindingsWork) {
    test::FixtureWorld w;
    ASSERT_TRUE(w.report.ok()) << w.report.issues().front().ToString();
    auto* recorder = w.Find<test::Recorder>("Menu");
    auto* play = w.Find<Button>("Canvas/Panel/Play");
    auto* slider = w.Find<Slider>("Canvas/Panel/Slider");
    auto* sound = w.Find<Toggle>("Canvas/Panel/Sound");
    auto* scroll = w.Find<ScrollRect>("Canvas/Panel/LevelMap");
    // Find gives null for a missing object or component, so the test stops here before any of
    // these is dereferenced.
    ASSERT_TRUE(recorder && play && slider && sound && scroll);
    EXPECT_FLOAT_EQ(slider->value, 0.3f);
    EXPECT_EQ(slider->fillRect.get(), w.Find<RectTransform>("Canvas/Panel/Slider/FillArea/Fill"));
    EXPECT_EQ(scroll->content.get(), w.Find<RectTransform>("Canvas/Panel/LevelMap/Viewport/Content"));
    EXPECT_EQ(w.Find<Text>("Canvas/Panel/Title")->text, "STARLANCE");

    w.Tap(test::CentreOf(play->GetComponent<RectTransform>()));
    EXPECT_EQ(recorder->clicks, 1);
    w.Tap(test::CentreOf(sound->GetComponent<RectTransform>()));
    // The list must hold exactly one entry: the toggle starts on, the tap turns it off, and
    // loading the scene has sent no state of its own.
    EXPECT_EQ(recorder->states, (std::vector<bool>{false}));
    slider->SetValue(0.8f);
    // Loading set the slider to 0.3 without calling Value; otherwise 0.3 would stand before 0.8 in
    // this list.
    EXPECT_EQ(recorder->values, (std::vector<float>{0.8f}));
}

TEST(UiDataTest, ABadButtonBindingIsALoadErrorNamingItsPath) {
    struct Case {
        const char* what;
        std::string binding;
        std::string path, message;
    };
    const Case cases[] = {
        {"missing object", R"({"target": "#Nobody", "component": "Recorder", "method": "Click"})",
         "/onClick/0/target", "no object 'Nobody'"},
        {"missing component", R"({"target": "#Canvas", "component": "Recorder", "method": "Click"})",
         "/onClick/0/target", "'Canvas' has no Recorder"},
        {"missing method", R"({"target": "#Menu", "component": "Recorder", "method": "Clik"})",
         "/onClick/0/method", "Recorder has no bindable method 'Clik'"},
        {"argument of the wrong type",
         R"({"target": "#Menu", "component": "Recorder", "method": "Value", "arg": "loud"})",
         "/onClick/0/arg", "takes a number"},
        {"unknown component type", R"({"target": "#Menu", "component": "Recordr", "method": "Click"})",
         "/onClick/0/component", "unknown component type 'Recordr'"},
    };
    for (const Case& c : cases) {
        // A new world and report for each case keep one case's objects and issues from answering
        // for the next.
        test::TestWorld tw;
        DataReport report;
        const std::string doc = R"({"objects": [
            {"name": "Menu", "components": [{"type": "Recorder"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
                    {"type": "Button", "onClick": [)" +
                                c.binding + R"(]}]}]}]})";
        test::LoadSceneText(tw, doc, "scenes/menu.json", report);
        // Canvas is objects/1 after Menu, Play is its first child, and Button is the third
        // component after RectTransform and Image, so the misspelt method is expected at
        // /objects/1/children/0/components/2/onClick/0/method. Reordering the document above means
        // changing this prefix.
        const std::string path = "/objects/1/children/0/components/2" + c.path;
        EXPECT_TRUE(report.Has("scenes/menu.json", path, c.message))
            << c.what << ": got "
            << (report.issues().empty() ? "no error" : report.issues().front().ToString());
    }
}

TEST(UiDataTest, WidgetsThatCanNeverWorkAreReported) {
    test::TestWorld tw;
    DataReport report;
    test::LoadSceneText(tw,
                        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Lost", "components": [{"type": "Image"}]},
        {"name": "Map", "components": [{"type": "RectTransform"}, {"type": "ScrollRect"}]}]}]})",
                        "scenes/menu.json", report);
    // Lost has its Image as component 0, while Map's ScrollRect is component 1 behind a
    // RectTransform, hence the different last index in the two paths.
    EXPECT_TRUE(
        report.Has("scenes/menu.json", "/objects/0/children/0/components/0", "Image has no RectTransform"));
    EXPECT_TRUE(
        report.Has("scenes/menu.json", "/objects/0/children/1/components/1", "ScrollRect has no content"));
    EXPECT_EQ(report.errorCount(), 0u) << "warnings: the scene still loads";
}

TEST(UiDataTest, ABindingWhoseTargetIsGoneReachesTheManagerThatReplacedIt) {
    struct Case {
        const char* what;
        const char* component;
        bool replaced;  // a newer object of the same class has taken over
        bool reached;
    };
    const Case cases[] = {
        {"replaced manager", "Manager", true, true},
        {"manager gone, none in its place", "Manager", false, false},
        {"a class without an instance", "Recorder", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestWorld tw;
        DataReport report;
        const std::string type = c.component;
        std::string doc = R"({"objects": [
            {"name": "Old", "components": [{"type": "TYPE"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"},
                    {"type": "Button", "onClick": [{"target": "#Old", "component": "TYPE", "method": "Click"}]}]}]}]})";
        // Each pass searches from the start and replaces the four letters of TYPE; the loop ends
        // because neither Manager nor Recorder contains them. The search is case-sensitive, so the
        // lower-case keys stay as they are.
        for (size_t at; (at = doc.find("TYPE")) != std::string::npos;) doc.replace(at, 4, type);
        test::LoadSceneText(tw, doc, "scenes/menu.json", report);
        ASSERT_TRUE(report.ok()) << report.issues().front().ToString();
        // The load has woken Old, so in the Manager cases instance points at it. Old goes and a
        // frame passes before any replacement is created, so the binding's own target is gone when
        // the button is pressed.
        Destroy(GameObject::Find("Old"));
        tw.Step();
        test::Manager* manager = nullptr;
        test::Recorder* recorder = nullptr;
        if (c.replaced && type == "Manager")
            manager = GameObject::Create("New")->AddComponent<test::Manager>();
        if (c.replaced && type == "Recorder")
            recorder = GameObject::Create("New")->AddComponent<test::Recorder>();

        LogCapture log;
        // No input or UI system is added to this world, so the button is pressed by a direct call
        // instead of a tap.
        GameObject::Find("Canvas/Back")->GetComponent<Button>()->Press();
        const int clicks = manager ? manager->clicks : recorder ? recorder->clicks : 0;
        EXPECT_EQ(clicks, c.reached ? 1 : 0);
        // The message is expected exactly when the call is not. With no replacement there is no
        // counter to read and clicks is 0, so for that case this line carries the check.
        EXPECT_EQ(log.Contains("Binding to " + type + ".Click not called: its target is gone"), !c.reached);
    }
}
