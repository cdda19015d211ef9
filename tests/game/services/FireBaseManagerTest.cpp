// The remote configuration at start-up, against a server in the test process: each
// strategy, each way a fetch can fail, a slow and a late answer, test mode, and the cache
// that serves a run without a connection.

#include "ServicesWorld.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using test::ServicesWorld;

namespace {

// Both arguments are pasted in as raw JSON, so a string value needs its own quotes. This lets a
// case put a wrong type in one field while the rest stays valid, such as 12345 where a text
// belongs.
std::string Config(const std::string& strategy, const std::string& unit2 = "\"max-unit-remote\"") {
    return R"({"APPLOVIN_SDK_KEY": "max-key-remote", "ADMOB_Novarin_APP_ID": "admob-app-remote",
               "ADMOB_MEDIATION_REWARDED_ID": "admob-unit-remote", "APPLOVIN_MEDIATION_REWARDED_ID": )" +
           unit2 + R"(, "Android_Strategy": )" + strategy + "}";
}

}  // namespace

TEST(FireBaseManagerTest, TheRemoteStrategyAddsItsNetworkWithTheRemoteIdentifiers) {
    struct Case {
        const char* strategy;
        int expected;
        int managers;
        bool rewarded;
    };
    // Fractions are cut toward zero, so 1.9 becomes 1 and -0.9 becomes 0. Strategy 7 is kept and
    // leaves rewards on, yet it matches no network and adds no manager.
    const Case cases[] = {{"0", 0, 0, false}, {"1", 1, 1, true},   {"2", 2, 1, true},
                          {"7", 7, 0, true},  {"1.9", 1, 1, true}, {"-0.9", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        ServicesWorld w;
        w.Serve(Config(c.strategy));
        // The default of 2 differs from most of the cases, so the strategy found later can only be
        // the remote one there. For the case "2" the remote identifiers show it.
        w.StartServices(2);
        w.AwaitAnswer();
        EXPECT_TRUE(w.log.Contains("Remote data loaded. Last fetch time "));
        EXPECT_TRUE(w.log.Contains("Fetch Completed"));
        ASSERT_TRUE(w.ads().strategySet());
        EXPECT_EQ(w.ads().strategy, c.expected);
        EXPECT_EQ(w.ads().Rewarded, c.rewarded);
        EXPECT_EQ(ServicesWorld::Managers(), c.managers);
        EXPECT_EQ(w.ads().MaxSdkKey, "max-key-remote");
        EXPECT_EQ(w.ads().Android_GoogleAppID, "admob-app-remote");
        EXPECT_EQ(w.ads().AdmobRewardedUnitId, "admob-unit-remote");
        EXPECT_EQ(w.ads().MaxRewardedAdUnitId, "max-unit-remote");
        // The manager was added after the identifiers were set, and copied them.
        if (c.expected == 1) EXPECT_EQ(AdmobManager::Instance->adUnitId(), "admob-unit-remote");
        if (c.expected == 2) {
            EXPECT_EQ(applovinManager::Instance->adUnitId(), "max-unit-remote");
            EXPECT_EQ(applovinManager::Instance->sdkKey(), "max-key-remote");
        }
        // Runs past the 8-second fallback, which has to find the strategy set and leave everything
        // as it is.
        w.gw.Run(8.1f);
        EXPECT_TRUE(w.log.Contains("Strategy is already set"));
        EXPECT_FALSE(w.log.Contains("Failed to set Strategy"));
        EXPECT_EQ(ServicesWorld::Managers(), c.managers) << "the fallback added a manager";
        EXPECT_FALSE(w.log.Contains("max-key-remote")) << "a secret was logged in full";
        // Strategy 7 has rewards switched on but no manager to hold a video, so availability
        // follows the manager count and not the flag.
        EXPECT_EQ(w.ads().CheckRewardAdAvailable(), c.managers == 1) << "a video is ready by now";
    }
}

TEST(FireBaseManagerTest, EveryFailedFetchLogsItsErrorAndTheDefaultStrategyApplies) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        const char* error;
    };
    // The first five fail in the fetch, by status or by size. The others arrive with status 200
    // and fail when they are activated: in the UTF-8 case the byte c3 needs a continuation byte
    // and 28 is not one, and 3e10 does not fit a 32-bit int, which ends at 2147483647.
    const Case cases[] = {
        {"not found", "", 404, "Remote Config Fetch Unsuccessful: Failure"},
        {"server error", "oops", 500, "Remote Config Fetch Unsuccessful: Failure"},
        {"throttled", "", 429, "Remote Config Fetch Unsuccessful: Throttled"},
        {"redirect", "", 302, "Remote Config Fetch Unsuccessful: Failure"},
        {"over the size cap", "{\"x\": \"" + std::string(70000, 'a') + "\"}", 200,
         "Remote Config Fetch Unsuccessful: Failure"},
        {"not JSON", "<html>hello</html>", 200, "Failed to activate remote config"},
        {"strategy a string", Config("\"abc\""), 200, "Failed to activate remote config"},
        {"number for a string", Config("2", "12345"), 200, "Failed to activate remote config"},
        {"invalid UTF-8", Config("2", "\"\xc3\x28\""), 200, "Failed to activate remote config"},
        {"no strategy", R"({"APPLOVIN_SDK_KEY": "k"})", 200, "Failed to activate remote config"},
        {"strategy too large", Config("3e10"), 200, "Failed to activate remote config"},
        {"an array", "[2]", 200, "Failed to activate remote config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesWorld w;
        w.Serve(c.body, c.status);
        // The default is 1 while several of the bad documents ask for 2, so taking over any part
        // of their strategy would show.
        w.StartServices(1);
        w.AwaitAnswer();
        EXPECT_TRUE(w.log.Contains(c.error, LogLevel::Error));
        EXPECT_TRUE(w.ads().strategySet());
        EXPECT_EQ(w.ads().strategy, 1) << "the default strategy";
        EXPECT_EQ(ServicesWorld::Managers(), 1);
        // A document is applied whole or not at all. Several cases carry a valid key next to the
        // bad field, and even that key must not get through.
        EXPECT_EQ(w.ads().MaxSdkKey, "starlance-local-sdk-key") << "a bad document changed the settings";
        // Only a document that was activated may be cached, or the next run without a connection
        // would start from a bad one.
        EXPECT_FALSE(std::filesystem::exists(w.cacheFile())) << "a bad document was cached";
        w.gw.Run(8.1f);
        EXPECT_TRUE(w.log.Contains("Strategy is already set"));
        EXPECT_EQ(ServicesWorld::Managers(), 1);
    }
}

TEST(FireBaseManagerTest, AnAddressThatCannotBeUsedAppliesTheDefaultAtOnce) {
    // One is plain http to a public host name, the other a loopback address with a scheme that is
    // not HTTP.
    const char* addresses[] = {"http://config.example.org/c.json", "gopher://127.0.0.1/"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        ServicesWorld w;
        ServiceOptions::current().remoteConfigUrl = address;
        w.StartServices(2);
        // A single frame is enough, because the address is turned down before any request goes out
        // and the 8-second fallback plays no part.
        w.gw.Step();
        EXPECT_TRUE(w.log.Contains(
            "Could not resolve all remote configuration dependencies: UnavailableInvalidAddress",
            LogLevel::Error));
        EXPECT_EQ(w.ads().strategy, 2);
        EXPECT_EQ(ServicesWorld::Managers(), 1);
    }
}

TEST(FireBaseManagerTest, ASlowServerTimesOutAndTheDefaultApplies) {
    ServicesWorld w;
    test::TempDataDir data;  // settings with a short time-out
    // Written before the services start, so that the fetch picks up the half-second limit.
    data.Write("settings/remote-config.json", R"({"timeoutSeconds": 0.5})");
    test::LocalHttpServer& server = w.Serve(Config("2"));
    // The answer is held back until Release, so the time-out decides the outcome and not the speed
    // of the machine.
    server.Hold("/config.json");
    w.StartServices(1);
    w.gw.Run(0.4f);
    EXPECT_FALSE(w.ads().strategySet());
    // The total is now 0.6 seconds, past the limit of 0.5, where the check above stood at 0.4.
    w.gw.Run(0.2f);
    EXPECT_TRUE(w.log.Contains("Remote Config Fetch Unsuccessful: Timeout", LogLevel::Error));
    EXPECT_EQ(w.ads().strategy, 1);
    server.Release();
}

TEST(FireBaseManagerTest, AnAnswerAfterTheFallbackIsIgnoredForTheRunButCached) {
    ServicesWorld w;
    test::LocalHttpServer& server = w.Serve(Config("2"));
    server.Hold("/config.json");
    w.StartServices(1);
    // The two runs bracket the fallback at 8 seconds: nothing is set at 7.9, and the default
    // applies by 8.1. The request is still open at that point, so its answer can arrive late.
    w.gw.Run(7.9f);
    EXPECT_FALSE(w.ads().strategySet()) << "the strategy came before the fallback";
    w.gw.Run(0.2f);
    EXPECT_TRUE(w.log.Contains("Failed to set Strategy, therefore default strategy is going to set"));
    ASSERT_EQ(w.ads().strategy, 1);
    ASSERT_NE(AdmobManager::Instance, nullptr);
    server.Release();
    w.AwaitAnswer();
    EXPECT_TRUE(w.log.Contains("Remote data loaded. Last fetch time "));
    EXPECT_TRUE(w.log.Contains("Strategy 2 came after strategy 1 was set: it is ignored for this run"));
    EXPECT_EQ(w.ads().strategy, 1);
    // The second network must not be added beside the first, or two managers would serve the same
    // run.
    EXPECT_EQ(applovinManager::Instance, nullptr);
    EXPECT_EQ(ServicesWorld::Managers(), 1);
    EXPECT_TRUE(std::filesystem::exists(w.cacheFile())) << "the good late answer serves the next run";
}

TEST(FireBaseManagerTest, TestModeAsksNoServerAndUsesTheTestIdentifiers) {
    ServicesWorld w;
    // The server offers strategy 2 although it should never be asked, so any contact would show in
    // the strategy or in the request count.
    test::LocalHttpServer& server = w.Serve(Config("2"));
    w.StartServices(1, true);
    // Checked before any wait for an answer: with no fetch to wait for, the default applies during
    // start-up.
    EXPECT_TRUE(w.ads().strategySet()) << "the default was not applied at once";
    EXPECT_EQ(w.ads().strategy, 1);
    EXPECT_EQ(w.ads().AdmobRewardedUnitId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(w.ads().Android_GoogleAppID, "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(AdmobManager::Instance->adUnitId(), "ca-app-pub-3940256099942544/5224354917");
    // Gives the first video time to load, and a stray request time to reach the server.
    w.gw.Run(1);
    EXPECT_EQ(server.Requests("/config.json"), 0);
    EXPECT_TRUE(w.ads().CheckRewardAdAvailable());
}

TEST(FireBaseManagerTest, OfflineTheCachedConfigurationIsUsedAndACorruptOneIsReplaced) {
    // Declared outside the worlds below, so the save folder and the cache file in it pass from one
    // run to the next.
    test::TempDataDir save;
    // The temporary folder serves only for saves here, so the assets are pointed at the game's own
    // data.
    AssetCache::SetRoot(test::kGameData);
    const auto cacheFile = save.root() / FireBaseManager::kCacheFile;
    // The cache file records the address next to the values, so the offline runs ask for the same
    // one.
    std::string address;
    {
        // A run with a connection caches the document.
        ServicesWorld online(save.root());
        online.Serve(Config("2", "\"cached-unit\""));
        address = ServiceOptions::current().remoteConfigUrl;
        // With a default of 0, a strategy of 2 can only have come from the document. The offline
        // run below relies on the same difference.
        online.StartServices(0);
        online.AwaitAnswer();
        ASSERT_EQ(online.ads().strategy, 2);
    }
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    {
        // The same address, now unreachable (nothing listens on it any more).
        ServicesWorld offline(save.root());
        ServiceOptions::current().remoteConfigUrl = address;
        offline.StartServices(0);
        offline.AwaitAnswer();
        EXPECT_TRUE(offline.log.Contains("Remote Config Fetch Unsuccessful: Failure", LogLevel::Error));
        EXPECT_TRUE(offline.log.Contains("Using the remote configuration cached from", LogLevel::Warning));
        EXPECT_EQ(offline.ads().strategy, 2);
        EXPECT_EQ(applovinManager::Instance->adUnitId(), "cached-unit");
    }
    // The JSON breaks off with both braces open and cannot be parsed. The temporary stream closes
    // at the end of the statement, so the text is on disk before the next run reads it.
    std::ofstream(cacheFile, std::ios::trunc) << "{\"address\": \"" << address << "\", \"values\": {";
    {
        ServicesWorld offline(save.root());
        ServiceOptions::current().remoteConfigUrl = address;
        // The default is now 1, which tells it apart from the 2 that the earlier document held.
        offline.StartServices(1);
        offline.AwaitAnswer();
        EXPECT_TRUE(offline.log.Contains("The cached remote configuration", LogLevel::Warning));
        EXPECT_EQ(offline.ads().strategy, 1) << "a corrupt cache was used";
    }
    // The next good fetch replaces the corrupt copy.
    ServicesWorld again(save.root());
    again.Serve(Config("1"));
    again.StartServices(0);
    again.AwaitAnswer();
    EXPECT_EQ(again.ads().strategy, 1);
    std::ifstream in(cacheFile);
    // Parsing with exceptions turned off gives a discarded value for bad JSON, so a broken cache
    // fails the ASSERT below instead of throwing.
    const auto cache = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(cache.is_discarded());
    EXPECT_EQ(cache["values"]["Android_Strategy"], 1);
}

TEST(FireBaseManagerTest, CustomEventsGoToAnalytics) {
    ServicesWorld w;
    w.StartServices(0);
    FireBaseManager::Instance->SendCustomEvent("Shop_Opened");
    // The event has to be the newest one sent, since start-up may have sent others before it.
    EXPECT_EQ(Analytics::sent().back(), "Shop_Opened");
    EXPECT_TRUE(w.log.Contains("Custom event sent: Shop_Opened"));
}
