// The local rewarded-video network: its settings, loads answered after the latency on the
// frame clock, showings through a presenter, the focus a showing takes, and the order of
// its events.

#include "engine/services/AdsSettings.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServicePump.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Hears the application's focus changes.
class FocusEar : public Behaviour {
    SL_COMPONENT(FocusEar, Behaviour)
public:
    // The changes in the order they came: false when the focus goes, true when it returns.
    std::vector<bool> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};
SL_REFLECT(FocusEar) {}

// A presenter the test finishes by hand.
struct Screen : AdPresenter {
    std::vector<AdVideo> shown;
    AdPresentation current;
    bool Present(const AdVideo& v, AdPresentation p) override {
        shown.push_back(v);
        // Keeps the callbacks of the showing, so that a test decides when the video is clicked or
        // finished. Until it calls finished, the showing stays open.
        current = std::move(p);
        return true;
    }
};

// Joins a network to a small world whose frames drive it: the pump is added as a system, so
// tw.Step and tw.Run deliver the answers. Network-wide events and the handlers of a single Show
// write to the same list, which lets a test check their order against each other.
struct Fixture {
    explicit Fixture(LocalAdSettings s = {}) : net("applovin", s) {
        tw.world().AddSystem(&pump);
        ear = GameObject::Create("Ear")->AddComponent<FocusEar>();
        LocalAdNetwork::SetPresenter(&screen);
        net.loaded.AddListener(
            [this](const std::string& u, const AdInfo&) { events.push_back("loaded " + u); });
        net.loadFailed.AddListener([this](const std::string& u, AdError e) {
            events.push_back("loadFailed " + u + " " + AdErrorName(e));
        });
        net.displayFailed.AddListener([this](const std::string&, AdError e) {
            events.push_back(std::string("displayFailed ") + AdErrorName(e));
        });
        net.displayed.AddListener(
            [this](const std::string&, const AdInfo&) { events.push_back("displayed"); });
        net.clicked.AddListener([this](const std::string&, const AdInfo&) { events.push_back("clicked"); });
        net.hidden.AddListener([this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
        net.rewardReceived.AddListener(
            [this](const std::string&, const AdReward&, const AdInfo&) { events.push_back("reward"); });
        net.revenuePaid.AddListener(
            [this](const std::string&, const AdInfo&) { events.push_back("revenue"); });
    }
    // The presenter is a static setting that points at this fixture's screen, so it must be
    // cleared before the screen goes.
    ~Fixture() { LocalAdNetwork::SetPresenter(nullptr); }
    void Start() {
        net.Initialize("sdk-key", [this] { events.push_back("initialised"); });
        // Runs 0.05 s past the start-up time, so the result does not hang on whether a frame falls
        // exactly on the limit.
        tw.Run(static_cast<float>(net.settings().init) + 0.05f);
    }
    // The prefix in these entries tells the callbacks of one Show from the network-wide events of
    // the same kind.
    AdShowHandlers Handlers() {
        AdShowHandlers h;
        h.earnedReward = [this](const AdReward&) { events.push_back("handler reward"); };
        h.closed = [this] { events.push_back("handler closed"); };
        h.failedToOpen = [this](AdError e) {
            events.push_back(std::string("handler failed ") + AdErrorName(e));
        };
        return h;
    }

    test::TestWorld tw;
    ServicePump pump;
    LocalAdNetwork net;
    Screen screen;
    FocusEar* ear = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST(LocalAdNetworkTest, LoadsAreAnsweredAfterTheLatencyWithTheFillRateAndCode) {
    LocalAdSettings s;
    s.latency = 2;
    Fixture f(s);
    f.Start();
    ASSERT_EQ(f.events, Events{"initialised"});
    f.net.Load("unit");
    // 1.9 s is short of the latency of 2 s; the 0.2 s run further down brings it to 2.1 s, and the
    // video is ready.
    f.tw.Run(1.9f);
    EXPECT_FALSE(f.net.IsReady("unit"));
    f.tw.Run(0.2f);
    EXPECT_TRUE(f.net.IsReady("unit"));
    // The settings are read anew for later loads: with a fill of 0 the next one fails, with the
    // code set on the line below.
    f.net.settings().fill = 0;
    f.net.settings().fail = AdError::NetworkTimeout;
    f.net.Load("other");
    // An empty unit has a code of its own and does not wait for the latency, so its failure comes
    // before that of the unit asked for earlier.
    f.net.Load("");
    f.tw.Run(2.1f);
    EXPECT_EQ(f.events, (Events{"initialised", "loaded unit", "loadFailed  INVALID_AD_UNIT_ID",
                                "loadFailed other NETWORK_TIMEOUT"}));
}

TEST(LocalAdNetworkTest, AFillRateBetweenIsAShareOfTheLoads) {
    LocalAdSettings s;
    s.fill = 0.5;
    s.latency = 0;
    Fixture f(s);
    f.Start();
    int loaded = 0;
    for (int i = 0; i < 200; ++i) {
        // The load result is a bool, so each success adds 1.
        f.net.Load("u" + std::to_string(i), [&](const AdLoadResult& r) { loaded += r.loaded; });
        f.tw.Step();
        f.tw.Step();
    }
    // Half of 200 loads is 100. For independent draws the standard deviation is about 7, so the
    // bounds of 70 and 130 lie some four deviations away and chance hardly ever crosses them.
    EXPECT_GT(loaded, 70);
    EXPECT_LT(loaded, 130);
}

TEST(LocalAdNetworkTest, AWatchedVideoRewardsThenHidesAndTheFocusGoesAndComesBack) {
    Fixture f;
    f.Start();
    f.net.Load("unit");
    // Passes the default latency of 1 s.
    f.tw.Run(1.1f);
    // Drops the start-up and load entries, so the list compared below begins with the showing.
    f.events.clear();
    f.net.Show("unit", f.Handlers());
    EXPECT_TRUE(f.screen.shown.empty()) << "shown inside Show";
    EXPECT_FALSE(f.net.IsReady("unit")) << "a shown video is used up";
    f.tw.Step();
    ASSERT_EQ(f.screen.shown.size(), 1u);
    EXPECT_EQ(f.screen.shown[0].seconds, f.net.settings().video);
    // The focus has gone and not yet come back, because the video is still open.
    EXPECT_EQ(f.ear->heard, std::vector<bool>{false});
    f.screen.current.clicked();
    f.tw.Step();
    // True means watched to the end, which is what earns the reward.
    f.screen.current.finished(true);
    f.tw.Step();
    // For the reward and for the closing, the handler of this Show runs before the network-wide
    // event. Failures go the other way round: displayFailed comes before the handler, as the next
    // test shows.
    EXPECT_EQ(f.events, (Events{"displayed", "revenue", "clicked", "handler reward", "reward",
                                "handler closed", "hidden"}));
    EXPECT_EQ(f.ear->heard, (std::vector<bool>{false, true}));
}

TEST(LocalAdNetworkTest, AVideoClosedEarlyGivesNoRewardAndShowingNothingFails) {
    Fixture f;
    f.Start();
    f.net.Load("unit");
    f.tw.Run(1.1f);
    f.events.clear();
    f.net.Show("unit", f.Handlers());
    f.tw.Step();
    // This Show fails by itself and leaves the first video running, whose closing still arrives
    // afterwards.
    f.net.Show("unit", f.Handlers());  // while one shows
    f.tw.Step();
    // Closed early, so no reward entry follows. The revenue had been reported at the start of the
    // showing and stays.
    f.screen.current.finished(false);
    f.tw.Step();
    // The first Show used up the loaded video, so the unit is no longer ready.
    f.net.Show("unit", f.Handlers());  // none loaded
    f.tw.Step();
    LocalAdNetwork::SetPresenter(nullptr);
    // Loading needs no presenter and succeeds; the lack of one comes out at Show, with a different
    // code.
    f.net.Load("unit");
    f.tw.Run(1.1f);
    f.net.Show("unit", f.Handlers());  // nowhere to show it
    f.tw.Step();
    EXPECT_EQ(f.events, (Events{"displayed", "revenue", "displayFailed AD_ALREADY_SHOWING",
                                "handler failed AD_ALREADY_SHOWING", "handler closed", "hidden",
                                "displayFailed AD_NOT_READY", "handler failed AD_NOT_READY", "loaded unit",
                                "displayFailed AD_DISPLAY_FAILED", "handler failed AD_DISPLAY_FAILED"}));
}

TEST(LocalAdNetworkTest, BeforeItHasStartedLoadsFail) {
    Fixture f;
    // Start was not called, so the load fails within a single step and does not wait for the
    // latency.
    f.net.Load("unit");
    f.tw.Step();
    EXPECT_EQ(f.events, Events{"loadFailed unit NOT_INITIALIZED"});
}

TEST(AdsSettingsTest, TheCommandLineOverridesTheNetworkSettings) {
    struct Case {
        const char* spec;
        bool ok;
        double fill, latency;
        AdError fail;
    };
    // A setting the text does not name keeps its default: fill 1, latency 1 and the code NoFill. A
    // refused text changes nothing at all. In the last row fill=0.2 is valid by itself, but
    // latency=x spoils the whole text and fill stays 1.
    const Case cases[] = {
        {"fill=0.5,latency=2,fail=NO_FILL", true, 0.5, 2, AdError::NoFill},
        {"fill=0", true, 0, 1, AdError::NoFill},
        {"fail=NETWORK_ERROR,video=3", true, 1, 1, AdError::NetworkError},
        {"", true, 1, 1, AdError::NoFill},
        {"fill=2", false, 1, 1, AdError::NoFill},
        {"fill=abc", false, 1, 1, AdError::NoFill},
        {"fail=NOPE", false, 1, 1, AdError::NoFill},
        {"colour=red", false, 1, 1, AdError::NoFill},
        {"latency=-1", false, 1, 1, AdError::NoFill},
        {"fill=0.2,latency=x", false, 1, 1, AdError::NoFill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        LocalAdSettings s;
        std::string error;
        EXPECT_EQ(AdsSettings::ApplyOverrides(c.spec, s, error), c.ok) << error;
        // The error text is filled exactly when the overrides are refused.
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(s.fill, c.fill);
        EXPECT_EQ(s.latency, c.latency);
        EXPECT_EQ(s.fail, c.fail);
    }
}
