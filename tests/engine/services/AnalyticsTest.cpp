// Analytics: one JSON line per event in the save folder, batches to a collector, and no
// failure the player could see.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/CurlHttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// Drives the static Analytics recorder and checks what it leaves behind in three places: the file,
// which Lines parses back one JSON value per line, the names kept by sent(), and the bodies a
// local HTTP server received. The recorder's state outlives a test, so the tests that compare
// sent() call Clear before Open. Uploads start from ServicePump::RunOnce and are waited for with
// AwaitHttp. A line that is not JSON makes Lines throw, which fails the test, while a file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

TEST(AnalyticsTest, EveryEventIsOneJsonLineWithItsNameTimeAndRun) {
    test::TempDataDir dir;
    Analytics::Clear();
    Analytics::Open((dir.root() / "save").string(), AnalyticsSettings{});
    // The path is taken while the recorder is open, because the file is read again after Close.
    const std::string file = Analytics::filePath();
    Analytics::LogEvent("Level_Started_0");
    Analytics::LogEvent("Game_Pause");
    // The quotes need escaping and the byte 0xFF is not valid UTF-8. The line must still parse, or
    // Lines throws; sent() must keep the raw bytes.
    Analytics::LogEvent("odd \"name\" \xff");
    ServicePump::RunOnce();
    Analytics::Close();
    const auto lines = Lines(file);
    // An ASSERT, because the indexing below needs the lines to exist.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "Level_Started_0");
    EXPECT_EQ(lines[1]["name"], "Game_Pause");
    for (const auto& l : lines) {
        EXPECT_EQ(l["run"], Analytics::runId());
        EXPECT_EQ(l["time"].get<std::string>().size(), 24u) << l["time"];
    }
    EXPECT_EQ(Analytics::sent(),
              (std::vector<std::string>{"Level_Started_0", "Game_Pause", "odd \"name\" \xff"}));
    // A second run of the recorder appends.
    Analytics::Open((dir.root() / "save").string(), AnalyticsSettings{});
    // Three lines from the first run and this one make four. Opening that truncated the file would
    // leave one.
    Analytics::LogEvent("Game_Resume");
    Analytics::Close();
    EXPECT_EQ(Lines(file).size(), 4u);
}

TEST(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceARunAndEventsGoOn) {
    test::TempDataDir dir;
    // Writing a file below save/analytics.jsonl makes that name a folder, so the recorder cannot
    // open it as a file.
    dir.Write("save/analytics.jsonl/blocker", "a folder where the file should be");
    Analytics::Clear();
    LogCapture log;
    Analytics::Open((dir.root() / "save").string(), AnalyticsSettings{});
    // Open is called four times in all, once above and three times here, but the last run logs no
    // event. The expected three messages therefore also show that a run without events reports
    // nothing.
    for (int i = 0; i < 3; ++i) {
        Analytics::LogEvent("Game_Pause");
        Analytics::Close();
        Analytics::Open((dir.root() / "save").string(), AnalyticsSettings{});
    }
    Analytics::Close();
    EXPECT_EQ(log.Count("cannot be written"), 3) << "once for each of the three runs";
    EXPECT_EQ(Analytics::sent().size(), 3u);
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

TEST(AnalyticsTest, BatchesGoToTheCollectorAndAFailedOneIsSentAgain) {
    test::LocalHttpServer server;
    server.Answer("/down", 503, "");
    server.Answer("/collect", 200, "");
    test::TempDataDir dir;
    Http::SetClient(std::make_unique<CurlHttpClient>());
    AnalyticsSettings s;
    s.collector = server.Url("/down");
    // With a batch of two, A alone has to wait and B makes the batch full.
    s.batchSize = 2;
    Analytics::Open((dir.root() / "save").string(), s);
    Analytics::LogEvent("A");
    ServicePump::RunOnce();
    EXPECT_EQ(server.Requests("/down"), 0) << "a batch of one left before its time";
    Analytics::LogEvent("B");
    ServicePump::RunOnce();
    ASSERT_TRUE(test::AwaitHttp());
    EXPECT_EQ(server.Requests("/down"), 1);
    // The 503 answer leaves both events in the queue.
    EXPECT_EQ(Analytics::unsentCount(), 2u) << "the refused batch was dropped";
    ServicePump::RunOnce();
    EXPECT_EQ(server.Requests("/down"), 1) << "a refused batch is not sent again at once";
    // Moving the clock by the batch interval makes the retry due without sleeping. The RunOnce
    // before this, with the clock unmoved, sent nothing.
    Time::state().realtimeSinceStartup += s.batchSeconds;
    ServicePump::RunOnce();
    ASSERT_TRUE(test::AwaitHttp());
    ASSERT_EQ(server.Requests("/down"), 2) << "the refused batch was not sent again later";
    // The retry carries the same events in the same order, byte for byte.
    EXPECT_EQ(server.Bodies("/down")[0], server.Bodies("/down")[1]);
    Analytics::Close();

    s.collector = server.Url("/collect");
    Analytics::Open((dir.root() / "save").string(), s);
    Analytics::LogEvent("C");
    Analytics::LogEvent("D");
    Analytics::LogEvent("E");
    ServicePump::RunOnce();
    ASSERT_TRUE(test::AwaitHttp());
    ASSERT_EQ(server.Requests("/collect"), 1);
    const std::string body = server.Bodies("/collect")[0];
    EXPECT_NE(body.find("\"name\":\"C\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"name\":\"D\""), std::string::npos) << body;
    EXPECT_EQ(body.find("\"name\":\"E\""), std::string::npos) << "more than a batch went";
    // Three events less a batch of two leave E. Had A and B come over from the closed run, the
    // count would be higher.
    EXPECT_EQ(Analytics::unsentCount(), 1u);
    Analytics::Close();
    // The client is shared by the whole process, so it is taken out again for the tests that
    // follow.
    Http::SetClient(nullptr);
}

TEST(AnalyticsTest, SettingsComeFromTheDataFolder) {
    test::TempDataDir dir;
    dir.Write("settings/analytics.json",
              R"({"collector": "https://c.example.org/in", "batchSize": 5, "file": "../x"})");
    LogCapture log;
    const AnalyticsSettings s = AnalyticsSettings::Load();
    EXPECT_EQ(s.collector, "https://c.example.org/in");
    EXPECT_EQ(s.batchSize, 5);
    // The refused file name falls back to its default by itself; the other two settings of the
    // same document are kept.
    EXPECT_EQ(s.file, "analytics.jsonl");
    EXPECT_TRUE(log.Contains("settings/analytics.json: /file", LogLevel::Error));
}
