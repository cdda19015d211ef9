/*
 * Sets up a world for UI tests, either object by object or from a scene document, and feeds it
 * pointer input frame by frame. A gesture writes to the input system and then steps the world, so
 * the UI has had a frame to react when the call returns. The fixture world also switches the
 * global asset root and puts it back when destroyed.
 */
#include "UiTestSupport.h"

#include "engine/core/AssetCache.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectReader.h"

#include <fstream>
#include <sstream>

SL_REFLECT(test::Recorder) {
    t.Method("Click", &test::Recorder::Click);
    t.Method("Value", &test::Recorder::Value);
    t.Method("State", &test::Recorder::State);
}

namespace test {

using namespace engine;

MethodBinding Bind(Component* target, const std::string& method) {
    MethodBinding b;
    b.target = target;
    b.type = &target->type();
    b.method = target->type().FindMethod(method);
    b.methodName = target->type().shortName() + "." + method;
    return b;
}

UiWorld::UiWorld(int screenWidth, int screenHeight) : screen(screenWidth, screenHeight) {
    tw.world().AddSystem(&input);
    tw.world().AddSystem(&ui);
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::Create("Canvas");
    canvas = root->AddComponent<Canvas>();
    canvas->scaler.referenceResolution = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

RectTransform* UiWorld::Rect(const std::string& name, const Placement& p, RectTransform* parent) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent ? parent->transform() : canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.position;
    // With both anchors at one point, as by default, sizeDelta is the size itself: a width of 200
    // centred on x 270 covers 170 to 370.
    rt->sizeDelta = p.size;
    return rt;
}

Image* UiWorld::Panel(const std::string& name, const Placement& p, RectTransform* parent) {
    return Rect(name, p, parent)->gameObject()->AddComponent<Image>();
}

void UiWorld::Press(Vector2 at) {
    input.PointerDown(0, at);
    Step();
}

void UiWorld::Move(Vector2 to) {
    input.PointerMove(0, to);
    Step();
}

void UiWorld::Release(Vector2 at) {
    input.PointerUp(0, at);
    Step();
}

void UiWorld::Tap(Vector2 at) {
    Press(at);
    Release(at);
}

void UiWorld::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Counting starts at 1 because the press already stands at the start; going from 0 to 100 in 5
    // steps visits 20, 40, 60, 80 and 100. With steps 0 nothing is divided and the release follows
    // directly.
    for (int i = 1; i <= steps; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

Scene* LoadSceneText(TestWorld& tw, const std::string& text, const std::string& file, DataReport& report) {
    Scene* scene = tw.world().CreateScene(file, 1, false);
    ObjectReader reader(file, report, nullptr);
    auto doc = ParseJsonText(text, file, report);
    // After a parse failure the caller still gets a scene, empty and not marked loaded, and has to
    // look in the report.
    if (!doc) return scene;
    reader.ReadScene(*doc, scene);
    // References wait until the whole document is read, since one may name an object further down;
    // validation follows because a check such as ScrollRect's content needs them bound.
    reader.ResolveReferences();
    reader.ValidateComponents();
    tw.world().MarkLoaded(scene);
    return scene;
}

std::string FixturePath(const std::string& name) {
    return std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/ui/fixtures/" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

FixtureWorld::FixtureWorld(RenderSystem* render) : screen(360, 640), previousRoot(AssetCache::root()) {
    tw.world().AddSystem(&input);
    tw.world().AddSystem(&ui);
    if (render) {
        tw.world().AddSystem(render);
        render->AddOverlay(&ui);
    }
    AssetCache::SetRoot(FixturePath(""));
    // Clearing after the switch drops assets cached under the former root, so the load below does
    // not pick them up.
    AssetCache::Clear();
    LoadSceneText(tw, ReadFile(FixturePath("canvas.json")), "canvas.json", report);
}

FixtureWorld::~FixtureWorld() {
    AssetCache::Clear();
    AssetCache::SetRoot(previousRoot);
}

void FixtureWorld::Tap(Vector2 at) {
    input.PointerDown(0, at);
    tw.Step();
    input.PointerUp(0, at);
    tw.Step();
}

Vector2 CentreOf(RectTransform* rt) {
    return rt->LocalToScreenPoint(rt->rect().center());
}

}  // namespace test
