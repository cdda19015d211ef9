// The connectivity check routine: a 3-second time-out on the frame clock, the panel and
// the time scale after each answer, and a retry operation that does nothing.

#include "ServicesWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "services/InternetChecker.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Checker {
    explicit Checker(test::ServicesWorld& w, const std::string& address) {
        GameObject* go = GameObject::Create("Internet");
        // The object stays inactive while its components are added and wired, so the checker does
        // not wake up with empty references. It is activated once everything is set, and one step
        // lets it start.
        go->SetActive(false);
        blocker = go->AddComponent<Image>();
        check = go->AddComponent<InternetChecker>();
        check->frame = Ref<GameObject>(GameObject::Create("Frame"));
        check->retryBtn = Ref<GameObject>(GameObject::Create("Retry"));
        check->loadingImg = Ref<GameObject>(GameObject::Create("Loading"));
        check->loadingImg->SetActive(false);
        check->testAddress = address;
        go->SetActive(true);
        w.gw.Step();
    }
    InternetChecker* check;
    Image* blocker;
};

}  // namespace

TEST(InternetCheckerTest, NoAnswerWithinThreeSecondsShowsThePanelAndStopsTime) {
    test::ServicesWorld w;
    test::LocalHttpServer& server = w.Serve("{}");
    server.Hold("/config.json");
    Checker c(w, server.Url("/config.json"));
    // The routine runs up to its first wait inside this call, which is why the button and the
    // loading image are checked without a step in between.
    c.check->StartRoutine(c.check->CheckInternetCoroutine());
    EXPECT_FALSE(c.check->retryBtn->activeSelf()) << "the retry button shows while the check runs";
    EXPECT_TRUE(c.check->loadingImg->activeSelf());
    EXPECT_TRUE(c.blocker->enabled());
    w.gw.Run(2.9f);
    EXPECT_FALSE(w.log.Contains("No internet connection."));
    // The total reaches 3.1 seconds, just past the time-out, where the check above stood at 2.9.
    w.gw.Run(0.2f);
    EXPECT_TRUE(w.log.Contains("No internet connection."));
    EXPECT_TRUE(c.check->frame->activeSelf());
    EXPECT_TRUE(c.blocker->enabled());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(c.check->retryBtn->activeSelf());
    EXPECT_FALSE(c.check->loadingImg->activeSelf());
    server.Release();
    // The time scale is global, so it is put back to keep later tests from starting with time
    // stopped.
    Time::SetTimeScale(1);
}

TEST(InternetCheckerTest, AnAnswerHidesThePanelAndRestartsTime) {
    test::ServicesWorld w;
    // The body is a web page and not JSON: an answer is enough, whatever it contains.
    test::LocalHttpServer& server = w.Serve("<html></html>");
    Checker c(w, server.Url("/config.json"));
    // Starting from 0 makes the return to 1 visible, and shows that the check finishes while game
    // time stands still.
    Time::SetTimeScale(0);
    c.check->StartRoutine(c.check->CheckInternetCoroutine());
    ASSERT_TRUE(test::AwaitHttp());
    // The answer is in, but the routine only takes it up on the next frame.
    w.gw.Step();
    EXPECT_TRUE(w.log.Contains("Internet connection is available."));
    EXPECT_FALSE(c.check->frame->activeSelf());
    EXPECT_FALSE(c.blocker->enabled());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(c.check->retryBtn->activeSelf());
    EXPECT_FALSE(c.check->loadingImg->activeSelf());
    // Retrying does nothing, and nothing starts the check by itself.
    c.check->CheckInternetConnection();
    w.gw.Run(5);
    // Five seconds go by after the retry and the count is still 1, the request made by the routine
    // started above.
    EXPECT_EQ(server.Requests("/config.json"), 1);
}
