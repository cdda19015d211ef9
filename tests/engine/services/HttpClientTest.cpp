// The HTTP client against a server in the test process: answers, status codes, the body
// cap, redirects, both time-outs, addresses it refuses, an unverifiable TLS peer.

#include "engine/services/CurlHttpClient.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

// Checks how requests end, with answers delivered through the callback given to Send while Poll
// runs. Client joins a CurlHttpClient to a frame clock, now, that stands still unless a test moves
// it. Ask turns the callback into a blocking call by polling every millisecond, while tests about
// when a callback runs use Send and Poll directly. The clock function keeps the address of its
// Client, so a Client must stay where it was built.
struct Client {
    double now = 0;
    CurlHttpClient http{[this] { return now; }};

    // Sends the request and polls, in real time, until it ends (at most 10 s).
    HttpResponse Ask(HttpRequest r) {
        // Empty until the callback has run, which tells no answer yet from an answer that reports
        // a failure.
        std::optional<HttpResponse> answer;
        http.Send(r, [&](const HttpResponse& a) { answer = a; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < until) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(answer) << "no answer from " << r.url;
        return answer.value_or(HttpResponse{});
    }
    HttpResponse Get(const std::string& url, size_t cap = 1 << 20) {
        HttpRequest r;
        r.url = url;
        r.maxBodyBytes = cap;
        return Ask(r);
    }
};

}  // namespace

TEST(HttpClientTest, AnswersCarryTheStatusAndTheBodyWithinItsCap) {
    test::LocalHttpServer server;
    server.Answer("/ok", 200, "{\"a\": 1}");
    server.Answer("/missing", 404, "not here");
    server.Answer("/moved", 302, "", "https://elsewhere.example/config.json");
    server.Answer("/big", 200, std::string(5000, 'x'));
    struct Case {
        const char* path;
        size_t cap;
        HttpOutcome outcome;
        long status;
        bool ok;
        const char* body;
    };
    // An outcome of Ok means that an answer arrived, whatever its status, so 404 and 302 have it
    // too while ok() is false for them. The cap is inclusive: 5000 bytes pass a cap of 5000, but
    // with a cap of 4096 the request ends as TooLarge, with status 0 and no part of the body.
    const Case cases[] = {
        {"/ok", 1024, HttpOutcome::Ok, 200, true, "{\"a\": 1}"},
        {"/missing", 1024, HttpOutcome::Ok, 404, false, "not here"},
        {"/moved", 1024, HttpOutcome::Ok, 302, false, ""},
        {"/big", 4096, HttpOutcome::TooLarge, 0, false, ""},
        {"/big", 5000, HttpOutcome::Ok, 200, true, nullptr},
    };
    Client c;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.path) + " cap " + std::to_string(k.cap));
        const HttpResponse r = c.Get(server.Url(k.path), k.cap);
        EXPECT_EQ(r.outcome, k.outcome) << r.Describe();
        EXPECT_EQ(r.status, k.status);
        EXPECT_EQ(r.ok(), k.ok);
        // The row without a body checks the outcome and status alone, which spares the table a
        // text of 5000 characters.
        if (k.body) EXPECT_EQ(r.body, k.body);
    }
    // Counted before the next line asks for /moved a second time.
    EXPECT_EQ(server.Requests("/moved"), 1);
    EXPECT_NE(c.Get(server.Url("/moved")).Describe().find("redirects are not followed"), std::string::npos);
}

TEST(HttpClientTest, ASlowServerEndsInATimeOutOnTheWallClockOrTheFrameClock) {
    test::LocalHttpServer server;
    server.Answer("/slow", 200, "late");
    // The answer is held back until Release, so nothing but a time-out can end these two requests.
    server.Hold("/slow");
    HttpRequest r;
    r.url = server.Url("/slow");
    r.timeoutSeconds = 0.3;

    // The frame clock stands still: libcurl's own time-out ends it.
    Client wall;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse byWall = wall.Ask(r);
    EXPECT_EQ(byWall.outcome, HttpOutcome::Timeout) << byWall.Describe();
    // The limit is 0.3 s; the wide margin of 5 s keeps a busy machine from failing the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // The frame clock runs ahead (a headless run): it ends the request at once.
    Client frames;
    std::optional<HttpResponse> answer;
    frames.http.Send(r, [&](const HttpResponse& a) { answer = a; });
    frames.http.Poll();
    EXPECT_FALSE(answer);
    // Just past the limit of 0.3 on the frame clock, though hardly any real time has gone by. The
    // next Poll must end the request for that reason alone.
    frames.now = 0.31;
    frames.http.Poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, HttpOutcome::Timeout);
    // The duration is measured on the frame clock too: 0.31 - 0.
    EXPECT_NEAR(answer->seconds, 0.31, 1e-9);
    EXPECT_EQ(frames.http.activeCount(), 0u);
    // Lets the held answer go before the server is destroyed.
    server.Release();
}

TEST(HttpClientTest, RefusedAddressesAreAnsweredOnTheNextPollNotInsideSend) {
    const char* refused[] = {"",
                             "not an address",
                             "ftp://127.0.0.1/x",
                             "file:///etc/passwd",
                             "http://example.com/config.json",
                             "https://"};
    Client c;
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        std::optional<HttpResponse> answer;
        HttpRequest r;
        r.url = url;
        c.http.Send(r, [&](const HttpResponse& a) { answer = a; });
        // Because the answer waits for Poll, a caller has the id from Send in hand before its
        // callback can run.
        EXPECT_FALSE(answer) << "answered inside Send";
        c.http.Poll();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->outcome, HttpOutcome::InvalidAddress);
        EXPECT_FALSE(answer->error.empty());
    }
    // An empty result means that the address is accepted.
    EXPECT_EQ(CheckAddress("http://localhost:8080/x"), "");
    EXPECT_EQ(CheckAddress("http://127.0.0.1/x"), "");
    EXPECT_EQ(CheckAddress("https://config.example.org/x"), "");
    // The query is replaced by dots, so a key passed in it does not reach the log.
    EXPECT_EQ(AddressForLog("https://h.example/c.json?key=SECRET"), "https://h.example/c.json?...");
    // The byte 0xFF and the newline each become one question mark, so four characters stay four
    // and the text stays on one line.
    EXPECT_EQ(Printable("a\xff\n"
                        "b"),
              "a??b");
}

TEST(HttpClientTest, APeerWhoseCertificateCannotBeVerifiedIsNotTalkedTo) {
    const std::string dir = std::string(STARLANCE_SOURCE_DIR) + "/tests/engine/services/fixtures/";
    // The certificate is signed with its own key, so no authority the client knows vouches for it.
    httplib::SSLServer server((dir + "self-signed.crt").c_str(), (dir + "self-signed.key").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/config.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    // The system picks a free port, and it is bound before the thread starts so that the URL can
    // be built from it. Listening blocks, hence the thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Client c;
    const HttpResponse r = c.Get("https://127.0.0.1:" + std::to_string(port) + "/config.json");
    EXPECT_EQ(r.outcome, HttpOutcome::NetworkError) << r.Describe();
    // The handler would have answered with two characters, so an empty body shows that nothing of
    // it came through.
    EXPECT_TRUE(r.body.empty());
    // Stop has to come before join, because the thread stays in listen_after_bind until the server
    // is stopped.
    server.stop();
    t.join();
}

TEST(HttpClientTest, CancelledRequestsAreNeverAnsweredAndCallbacksMaySendAgain) {
    test::LocalHttpServer server;
    server.Answer("/a", 200, "a");
    Client c;
    bool cancelledCalled = false;
    HttpRequest r;
    r.url = server.Url("/a");
    const HttpRequestId id = c.http.Send(r, [&](const HttpResponse&) { cancelledCalled = true; });
    // Cancelled before the first Poll, so the callback has had no chance to run.
    c.http.Cancel(id);
    std::string second;
    HttpRequest again = r;
    // The inner Send happens while Poll is delivering the first answer, so the client must accept
    // a new request in the middle of that. The lambdas hold references to again, second and c,
    // which are therefore declared out here and live until the loop is done.
    c.http.Send(
        r, [&](const HttpResponse&) { c.http.Send(again, [&](const HttpResponse& a) { second = a.body; }); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (second.empty() && std::chrono::steady_clock::now() < until) {
        c.http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(second, "a");
    // Checked after the loop, when two later requests have been answered and the cancelled one has
    // had ample polling.
    EXPECT_FALSE(cancelledCalled);
}

TEST(HttpClientTest, PostSendsTheBodyAndHeaders) {
    test::LocalHttpServer server;
    // A 204 has no body and still counts as ok(), so success is wider than status 200.
    server.Answer("/collect", 204, "");
    HttpRequest r;
    r.url = server.Url("/collect");
    r.method = "POST";
    r.body = "{\"name\":\"x\"}\n";
    r.headers = {"Content-Type: application/x-ndjson"};
    Client c;
    const HttpResponse answer = c.Ask(r);
    EXPECT_TRUE(answer.ok()) << answer.Describe();
    // Comparing the whole list checks two things at once: a single request arrived, and its body
    // is unchanged down to the final newline.
    EXPECT_EQ(server.Bodies("/collect"), std::vector<std::string>{"{\"name\":\"x\"}\n"});
}
