// The rating prompt's showing rules: only after enough launches and days since the
// first one, at most once a launch, never again after Rate or Never; Later asks again
// on a later launch; Rate opens the store page.

#include "support/TestWorld.h"

#include "engine/app/Application.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/RatingPrompt.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Plays several launches of the application inside one process and looks at whether the dialog
// shows. A Launch holds the device clock on its day, begins a launch, builds a prompt in a world
// of its own and asks for a review. What must last between launches, such as their number, lives
// in Prefs, which the test fixture closes before and after a test so that counting starts afresh.
// Launches in a block of their own end before the next one begins.
constexpr std::time_t kFirstDay = 1710072000;  // 2024-03-10, about noon
constexpr std::time_t kDay = 86400;

// One launch of the application on a day after the first, with the prompt in a scene.
class Launch {
public:
    explicit Launch(int day) {
        // The clock is set before BeginLaunch, so that the launch is counted on the intended day.
        DeviceClock::SetNow(kFirstDay + day * kDay);
        RatingPrompt::BeginLaunch();
        dialog_ = GameObject::Create("Dialog");
        GameObject* holder = GameObject::Create("Prompt");
        holder->SetActive(false);  // its settings first, as a scene file gives them
        prompt_ = holder->AddComponent<RatingPrompt>();
        prompt_->dialog = Ref<GameObject>(dialog_);
        prompt_->storeUrl = "https://store.example.com/starlance";
        holder->SetActive(true);
        // One frame lets the prompt start before the request below; the last test covers the
        // opposite order.
        tw_.Step();
        RatingPrompt::RequestReview();
    }
    // The held clock is shared by the whole process, so a launch gives it back when it ends.
    ~Launch() { DeviceClock::SetNow(std::nullopt); }
    bool shown() const { return dialog_->activeSelf(); }
    RatingPrompt& prompt() { return *prompt_; }

private:
    test::TestWorld tw_;
    GameObject* dialog_ = nullptr;
    RatingPrompt* prompt_ = nullptr;
};

class RatingPromptTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
};

}  // namespace

TEST_F(RatingPromptTest, TheRules) {
    struct Case {
        const char* name;
        RatingPrompt::State state;
        bool due;
    };
    // The rows that are not due break one condition each and meet the others, so a failure points
    // to a single rule.
    const Case cases[] = {
        {"third launch, two days on", {3, 100, 102, false, false}, true},
        {"second launch", {2, 100, 110, false, false}, false},
        {"one day on", {5, 100, 101, false, false}, false},
        {"answered", {9, 100, 120, true, false}, false},
        {"already shown this launch", {9, 100, 120, false, true}, false},
        {"clock before the first launch", {9, 100, 90, false, false}, false},
    };
    // Asks for at least 3 launches and 2 days. Days 100 to 102 are exactly 2 and enough, 100 to
    // 101 are 1 and too few, and a clock set back to day 90 gives -10.
    for (const Case& c : cases) EXPECT_EQ(RatingPrompt::Due(c.state, 3, 2), c.due) << c.name;
}

TEST_F(RatingPromptTest, ItWaitsForTheThirdLaunchAndTheSecondDayThenAsksOnceALaunch) {
    {
        Launch first(0);
        EXPECT_FALSE(first.shown());
    }
    {
        // Five days have passed, so the number of launches alone holds the prompt back.
        Launch second(5);
        EXPECT_FALSE(second.shown()) << "only two launches";
    }
    Launch third(5);
    EXPECT_TRUE(third.shown());
    third.prompt().Later();
    EXPECT_FALSE(third.shown());
    RatingPrompt::RequestReview();  // the menu opens again in the same launch
    EXPECT_FALSE(third.shown()) << "once a launch";
    // The second request did not count as a launch: three were begun and three are stored.
    EXPECT_EQ(Prefs::GetInt("RatingPrompt.Launches"), 3);
}

TEST_F(RatingPromptTest, NotBeforeTwoDaysSinceTheFirstLaunch) {
    { Launch a(0); }
    { Launch b(0); }
    {
        // The third launch meets the launch rule, but one day is too few.
        Launch c(1);
        EXPECT_FALSE(c.shown());
    }
    // The fourth launch, on day 2, meets both rules.
    Launch d(2);
    EXPECT_TRUE(d.shown());
}

TEST_F(RatingPromptTest, RateOpensTheStoreAndNeitherRateNorNeverAsksAgain) {
    for (bool rate : {true, false}) {
        SCOPED_TRACE(rate ? "Rate" : "Never");
        // Forgets the launches and the answer of the first pass, which would otherwise keep the
        // prompt away in the second.
        Prefs::Close();
        { Launch a(0); }
        { Launch b(1); }
        std::vector<std::string> opened;
        // Collects the addresses in place of opening them. The handler refers to the local list,
        // so it is removed before the list goes out of scope.
        Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
        {
            Launch c(3);
            ASSERT_TRUE(c.shown());
            rate ? c.prompt().Rate() : c.prompt().Never();
            EXPECT_FALSE(c.shown());
        }
        Application::SetUrlHandler({});
        EXPECT_EQ(opened, rate ? std::vector<std::string>{"https://store.example.com/starlance"}
                               : std::vector<std::string>{});
        // Launches and days are more than enough by now, so only the stored answer can keep the
        // dialog hidden.
        Launch later(30);
        EXPECT_FALSE(later.shown());
    }
}

TEST_F(RatingPromptTest, ARequestBeforeThePromptIsAwakeIsAnsweredWhenItStarts) {
    { Launch a(0); }
    { Launch b(1); }
    // The steps of Launch are written out here because the request has to come before the prompt
    // exists. This is the third launch, on day 4, so the prompt is due.
    DeviceClock::SetNow(kFirstDay + 4 * kDay);
    RatingPrompt::BeginLaunch();
    test::TestWorld tw;
    RatingPrompt::RequestReview();  // the menu asks first
    GameObject* dialog = GameObject::Create("Dialog");
    GameObject* holder = GameObject::Create("Prompt");
    holder->SetActive(false);
    holder->AddComponent<RatingPrompt>()->dialog = Ref<GameObject>(dialog);
    holder->SetActive(true);
    // Waking the prompt is not enough: the waiting request is answered in the next frame.
    EXPECT_FALSE(dialog->activeSelf());
    tw.Step();
    EXPECT_TRUE(dialog->activeSelf());
    DeviceClock::SetNow(std::nullopt);
}
