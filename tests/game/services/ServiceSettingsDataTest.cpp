// The shipped service settings read without a problem, and with what the game relies on.

#include "support/GameWorld.h"

#include "engine/core/Log.h"
#include "engine/services/AdsSettings.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SettingsFile.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

using namespace engine;

// Checks the loaders of three service settings, and the separate CheckServiceSettings pass,
// against two sets of data. The first test uses the settings in place by default, which must give
// no error and must name no server. The second writes two broken files into a temporary data
// folder before anything is loaded. Both tests follow the same two routes: the Load functions,
// which report through the log, and the check, which gathers its findings in a DataReport.
TEST(ServiceSettingsDataTest, TheShippedSettingsReadCleanAndPlayOffline) {
    test::GameWorld gw;
    LogCapture log;
    const AdsSettings ads = AdsSettings::Load();
    const RemoteConfigSettings remote = RemoteConfigSettings::Load();
    const AnalyticsSettings analytics = AnalyticsSettings::Load();
    // Only lines at error level count, so a loader may still log at other levels without failing
    // the test.
    for (const LogLine& l : log.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    DataReport report;
    CheckServiceSettings(report);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(ads.network.fill, 1);
    EXPECT_FALSE(ads.identifiers.MaxSdkKey.empty());
    EXPECT_FALSE(ads.identifiers.AdmobRewardedUnitId.empty());
    EXPECT_FALSE(ads.testIdentifiers.AdmobRewardedUnitId.empty());
    EXPECT_EQ(remote.address, "") << "the shipped game asks no server";
    EXPECT_EQ(analytics.collector, "") << "the shipped game sends no analytics away";
}

TEST(ServiceSettingsDataTest, ABadSettingNamesItsFileAndPathAndKeepsTheDefault) {
    test::GameWorld gw;
    test::TempDataDir data;
    // Five faults in one file: a number out of range, an unknown error code, an unknown key, a
    // wrong type and an unknown identifier. One fault must not stop the others from being
    // reported.
    data.Write("settings/ads.json", R"({"network": {"fill": 3, "fail": "BROKEN", "speed": 1},
                                        "identifiers": {"MaxSdkKey": 5, "Other": "x"}})");
    // Only the two values are expected as faults, so the comment inside the JSON has to be
    // accepted by the reader.
    data.Write("settings/remote-config.json", "{\"address\": 12, // a comment\n \"timeoutSeconds\": 0}");
    LogCapture log;
    const AdsSettings ads = AdsSettings::Load();
    const RemoteConfigSettings remote = RemoteConfigSettings::Load();
    const char* expected[] = {"settings/ads.json: /network/fill: expected a number from 0 to 1",
                              "settings/ads.json: /network/fail: unknown error code 'BROKEN'",
                              "settings/ads.json: /network/speed: unknown setting",
                              "settings/ads.json: /identifiers/MaxSdkKey: expected a string",
                              "settings/ads.json: /identifiers/Other: unknown identifier",
                              "settings/remote-config.json: /address: expected a string",
                              "settings/remote-config.json: /timeoutSeconds: expected a number"};
    for (const char* e : expected) EXPECT_TRUE(log.Contains(e, LogLevel::Error)) << e;
    DataReport report;
    CheckServiceSettings(report);
    // The exact count, seven here, also catches a fault reported twice or one that was not
    // planted.
    EXPECT_EQ(report.errorCount(), std::size(expected));
    EXPECT_TRUE(report.Has("settings/ads.json", "/network/fill", "expected a number from 0 to 1"));
    EXPECT_TRUE(report.Has("settings/remote-config.json", "/address", "expected a string"));
    EXPECT_EQ(ads.network.fill, 1);
    EXPECT_EQ(ads.network.fail, AdError::NoFill);
    EXPECT_EQ(remote.address, "");
    // Zero is a number, yet it is refused for the timeout, so the default of 10 stays.
    EXPECT_EQ(remote.timeoutSeconds, 10);
}
