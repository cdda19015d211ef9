// The input system fed with SDL events: what game code then sees, application events
// handed to the world's behaviours, and the quit request.

#include "InputTestSupport.h"
#include "SdlEvents.h"

#include "engine/input/AppEvent.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the listener and the test, because the component is created by AddComponent and has no
// other way to hand back what it heard.
std::vector<std::string> appCalls;

// Writes both kinds of callback into one list, so their order relative to each other can be
// checked too.
class AppListener : public Behaviour {
    SL_COMPONENT(AppListener, Behaviour)
public:
    void OnApplicationFocus(bool focused) override { appCalls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { appCalls.push_back(paused ? "pause" : "resume"); }
};

using InputSystemTest = test::InputTest;

}  // namespace

SL_REFLECT(AppListener) {}

TEST_F(InputSystemTest, SdlMouseAndFingersReachTheQueriesOnce) {
    // The finger at (0.5, 0.25) lands at 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720, as y is
    // turned to count from the bottom. The fixture puts the old size back.
    Screen::SetSize(540, 960);
    input.FeedSdlEvent(test::SdlFinger(SDL_FINGERDOWN, 1234, 0.5f, 0.25f));
    // SDL also reports the finger as a mouse press; it must not become a second touch.
    input.FeedSdlEvent(
        test::SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the frame's input point";
    Step();
    EXPECT_EQ(test::DescribeTouches(), "1:Began@(270,720)");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(270, 720, 0));

    input.FeedSdlEvent(test::SdlFinger(SDL_FINGERUP, 1234, 0.5f, 0.25f));
    // A real mouse press in the same frame as the finger's lift. It becomes touch 0 at y = 960 -
    // 900 = 60, listed after the finger because it is newer.
    input.FeedSdlEvent(test::SdlMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 900));
    input.FeedSdlEvent(test::SdlKey(SDL_KEYDOWN, SDLK_d));
    Step();
    EXPECT_EQ(test::DescribeTouches(), "1:Ended@(270,720) 0:Began@(10,60)");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
}

TEST_F(InputSystemTest, AppEventsAndQuitComeOutForTheApplication) {
    GameObject::Create("Listener")->AddComponent<AppListener>();
    // Drops anything recorded while the listener was being added.
    appCalls.clear();
    // Five events go in and four calls come out: the resize is no application event and must leave
    // no trace.
    for (const SDL_Event& e :
         {test::SdlWindow(SDL_WINDOWEVENT_FOCUS_LOST), test::SdlWindow(SDL_WINDOWEVENT_RESIZED),
          test::SdlPlain(SDL_APP_WILLENTERBACKGROUND), test::SdlPlain(SDL_APP_DIDENTERFOREGROUND),
          test::SdlWindow(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        input.FeedSdlEvent(e);
    }
    EXPECT_FALSE(input.quitRequested());
    // Taking the events and delivering them are separate steps. They wait in the input system, in
    // order of arrival, until someone takes them.
    for (AppEvent a : input.TakeAppEvents()) DeliverAppEvent(world.world(), a);
    EXPECT_EQ(appCalls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(input.TakeAppEvents().empty()) << "each event is taken once";

    input.FeedSdlEvent(test::SdlPlain(SDL_QUIT));
    EXPECT_TRUE(input.quitRequested());
}
