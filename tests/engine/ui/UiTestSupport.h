#pragma once
// A world with input, the UI system, an event system and one canvas, stepped by hand.
// The canvas's reference resolution is the screen's, so canvas units are screen pixels
// unless a test changes it.

#include "support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/DataReport.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace test {

// A binding target that writes down what it was called with.
class Recorder : public engine::Behaviour {
    SL_COMPONENT(Recorder, engine::Behaviour)
public:
    int clicks = 0;
    std::vector<float> values;
    std::vector<bool> states;
    void Click() { ++clicks; }
    void Value(float v) { values.push_back(v); }
    void State(bool on) { states.push_back(on); }
};

// A binding to `method` of `target`, as data would give it.
engine::MethodBinding Bind(engine::Component* target, const std::string& method);

struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};

struct ScreenSize {
    ScreenSize(int w, int h) { engine::Screen::SetSize(w, h); }
    ~ScreenSize() { engine::Screen::SetSize(width, height); }
    int width = engine::Screen::frameWidth();
    int height = engine::Screen::frameHeight();
};

class UiWorld {
public:
    explicit UiWorld(int screenWidth = 540, int screenHeight = 960);
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    // A UI object with a RectTransform under `parent` (the canvas when null).
    engine::RectTransform* Rect(const std::string& name, const Placement& p,
                                engine::RectTransform* parent = nullptr);
    // The same with a plain-colour image that catches the pointer.
    engine::Image* Panel(const std::string& name, const Placement& p,
                         engine::RectTransform* parent = nullptr);

    void Step(int frames = 1) { tw.Step(frames); }
    // Each is followed by one frame.
    void Press(engine::Vector2 at);
    void Move(engine::Vector2 to);
    void Release(engine::Vector2 at);
    void Tap(engine::Vector2 at);
    // Presses at `from`, moves to `to` in `steps` frames, and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5);

    ScreenSize screen;
    TestWorld tw;
    engine::InputSystem input;
    engine::UiSystem ui;
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Builds a scene from the text of a scene document, binds its references and loads it,
// so that its objects wake up. Problems go to `report`.
engine::Scene* LoadSceneText(TestWorld& tw, const std::string& text, const std::string& file,
                             engine::DataReport& report);
// The UI fixtures under tests/engine/ui/fixtures.
std::string FixturePath(const std::string& name);
std::string ReadFile(const std::string& path);

// The fixture canvas (fixtures/canvas.json) loaded on a 360×640 screen, with input and
// the UI system; drawn through `render` when one is given.
struct FixtureWorld {
    explicit FixtureWorld(engine::RenderSystem* render = nullptr);
    ~FixtureWorld();
    FixtureWorld(const FixtureWorld&) = delete;
    FixtureWorld& operator=(const FixtureWorld&) = delete;

    template <class T>
    T* Find(const std::string& path) const {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->template GetComponent<T>() : nullptr;
    }
    void Tap(engine::Vector2 at);

    ScreenSize screen;
    std::string previousRoot;
    TestWorld tw;
    engine::InputSystem input;
    engine::UiSystem ui;
    engine::DataReport report;
};

// The centre of a rectangle on screen.
engine::Vector2 CentreOf(engine::RectTransform* rt);

}  // namespace test
