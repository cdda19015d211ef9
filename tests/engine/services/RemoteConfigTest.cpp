// The remote configuration's document checks, its named fetch statuses and its cache.

#include "engine/core/Log.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/RemoteConfig.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Follows a configuration from its text to its use: ValidateConfig checks the text, Fetch and
// Activate take it from a server, and Cached reads a stored copy back. The tests share this
// schema, in which KEY is an optional string and Strategy a number that must be present. Callbacks
// do not run inside the call that takes them, so a test waits with AwaitHttp or runs
// ServicePump::RunOnce before looking at the answer.
const std::vector<ConfigKey> kSchema = {{"KEY", ConfigType::String}, {"Strategy", ConfigType::Int32, true}};

// A file that cannot be opened gives an empty text, which the JSON parser then refuses.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An installed HTTP client for the length of a test.
struct WithHttp {
    WithHttp() { Http::SetClient(std::make_unique<CurlHttpClient>()); }
    // Runs also when an ASSERT leaves the test early, so the client does not stay installed for
    // the next one.
    ~WithHttp() { Http::SetClient(nullptr); }
};

}  // namespace

TEST(RemoteConfigTest, ADocumentIsTakenOnlyWhenEveryKeyHasItsType) {
    struct Case {
        std::string text;
        const char* why;  // nullptr: accepted
    };
    // An integer key takes a number with a fraction, such as 1.9, and unknown keys are no error.
    // The range is judged without the fraction: -2147483648.5 becomes -2147483648, the lowest
    // 32-bit integer, and passes, while 1e20 does not fit. Text that is not valid UTF-8 is refused
    // as JSON before its keys are looked at.
    const Case cases[] = {
        {R"({"KEY": "abc", "Strategy": 2})", nullptr},
        {R"({"Strategy": 1.9, "Other": [1, 2]})", nullptr},
        {R"({"Strategy": -2147483648.5})", nullptr},
        {"not json", "not valid JSON"},
        {"{\"KEY\": \"\xff\xfe\", \"Strategy\": 1}", "not valid JSON"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"KEY": 5, "Strategy": 1})", "\"KEY\" must be a string"},
        {R"({"KEY": "a", "Strategy": "abc"})", "\"Strategy\" must be a number"},
        {R"({"KEY": "a", "Strategy": 1e20})", "within the 32-bit integers"},
        {R"({"KEY": "a"})", "\"Strategy\" is missing"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto doc = ValidateConfig(c.text, kSchema, why);
        EXPECT_EQ(doc.has_value(), c.why == nullptr) << why;
        // Looks for a part of the reason, so the message may say more around it.
        if (c.why) EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(RemoteConfigTest, FetchStatusesAreNamedAndAGoodDocumentReplacesTheCache) {
    test::LocalHttpServer server;
    server.Answer("/good", 200, R"({"KEY": "k1", "Strategy": 2})");
    server.Answer("/missing", 404, "");
    server.Answer("/busy", 429, "");
    server.Answer("/bad", 200, R"({"KEY": 1, "Strategy": 2})");
    test::TempDataDir dir;
    const std::string cache = (dir.root() / "save" / "cache.json").string();
    WithHttp http;
    struct Case {
        const char* path;
        FetchStatus status;
        bool activated;
    };
    // Success speaks of the transfer alone: /bad arrives with status 200, but its KEY is a number,
    // so it is turned down at Activate. Status 429 has a name of its own, apart from other
    // failures.
    const Case cases[] = {{"/missing", FetchStatus::Failure, false},
                          {"/busy", FetchStatus::Throttled, false},
                          {"/bad", FetchStatus::Success, false},
                          {"/good", FetchStatus::Success, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RemoteConfigSettings s;
        s.address = server.Url(c.path);
        RemoteConfig rc(s, kSchema, cache);
        // Optional values tell a callback that has not run from one that answered false.
        std::optional<bool> completed, activated;
        rc.Fetch([&](const FetchTask& t) { completed = t.completed; });
        ASSERT_TRUE(test::AwaitHttp());
        // The task counts as completed for the failed fetches too; lastFetchStatus tells how it
        // went.
        ASSERT_TRUE(completed.value_or(false));
        EXPECT_EQ(rc.lastFetchStatus(), c.status) << FetchStatusName(rc.lastFetchStatus());
        if (c.status != FetchStatus::Success) continue;
        rc.Activate([&](bool ok) { activated = ok; });
        EXPECT_FALSE(activated) << "answered inside Activate";
        ServicePump::RunOnce();
        // An unanswered activation fails this check in every row, because an empty optional equals
        // neither true nor false.
        EXPECT_EQ(activated, c.activated) << rc.problem();
        // A refused document leaves nothing active.
        EXPECT_EQ(rc.active() != nullptr, c.activated);
    }
    // Only the good document was cached, under its address.
    const auto cached = nlohmann::json::parse(ReadFile(cache));
    EXPECT_EQ(cached["address"], server.Url("/good"));
    EXPECT_EQ(cached["values"]["KEY"], "k1");
    // Nothing may be left beside the cache under the .new name.
    EXPECT_FALSE(std::filesystem::exists(cache + ".new"));
}

TEST(RemoteConfigTest, TheCacheIsUsedOnlyWhenReadableAndOfTheSameAddress) {
    test::TempDataDir dir;
    const auto cache = dir.root() / "cache.json";
    RemoteConfigSettings s;
    s.address = "https://config.example.org/c.json";
    // One object serves all rows, so Cached has to look at the file afresh on each call.
    RemoteConfig rc(s, kSchema, cache.string());
    struct Case {
        const char* name;
        std::string content;
        bool used;
        bool warned;
    };
    // A cache from another address is passed over without a warning, because its content is sound
    // and merely belongs elsewhere. The damaged ones do warn: a text cut off in the middle, a
    // value of the wrong type, and an entry without values.
    const Case cases[] = {
        {"good",
         R"({"address": "https://config.example.org/c.json", "fetchTime": "t", "values": {"Strategy": 1}})",
         true, false},
        {"another address",
         R"({"address": "https://other.example.org/", "fetchTime": "t", "values": {"Strategy": 1}})", false,
         false},
        {"corrupt", "{\"address\": \"https://config.exa", false, true},
        {"bad values",
         R"({"address": "https://config.example.org/c.json", "fetchTime": "t", "values": {"Strategy": "x"}})",
         false, true},
        {"no values", R"({"address": "https://config.example.org/c.json"})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is closed at the end of this statement, so the content is written out
        // before Cached reads it.
        std::ofstream(cache, std::ios::trunc) << c.content;
        // Made anew for each row, so a warning from an earlier one is not counted again.
        LogCapture log;
        const auto doc = rc.Cached();
        EXPECT_EQ(doc.has_value(), c.used);
        EXPECT_EQ(log.Contains("The cached remote configuration", LogLevel::Warning), c.warned);
        if (doc) EXPECT_EQ(doc->DoubleValue("Strategy"), 1);
    }
    std::filesystem::remove(cache);
    // Without a file there is simply no document.
    EXPECT_FALSE(rc.Cached());
}

TEST(RemoteConfigTest, DependenciesNameWhatIsMissing) {
    struct Case {
        bool client;
        const char* address;
        DependencyStatus status;
    };
    // The rows climb through the checks one at a time: no client despite a good address, then a
    // client without an address, then plain http to a remote host, and last a setup with nothing
    // amiss.
    const Case cases[] = {{false, "https://config.example.org/", DependencyStatus::UnavailableNoClient},
                          {true, "", DependencyStatus::UnavailableNoAddress},
                          {true, "http://config.example.org/", DependencyStatus::UnavailableInvalidAddress},
                          {true, "https://config.example.org/", DependencyStatus::Available}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Installs a client just for the rows that want one and removes it at the end of the pass.
        std::optional<WithHttp> http;
        if (c.client) http.emplace();
        RemoteConfigSettings s;
        s.address = c.address;
        RemoteConfig rc(s, kSchema, "");
        std::optional<DependencyStatus> answer;
        rc.CheckDependencies([&](DependencyStatus d) { answer = d; });
        // The answer is queued even though nothing has to be fetched for it, so callers meet one
        // order of events in all four cases.
        EXPECT_FALSE(answer);
        ServicePump::RunOnce();
        EXPECT_EQ(answer, c.status);
    }
}
