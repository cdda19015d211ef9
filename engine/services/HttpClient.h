#pragma once
// HTTP for the services: one small asynchronous client behind an interface, so that a
// browser build can plug in its own fetch. Requests are started from the frame loop and
// their answers are delivered there too, by Poll(), which the service pump calls once a
// frame: nothing here blocks the frame and no thread of ours is involved.
//
//   engine::HttpRequest r;
//   r.url = "https://example.org/config.json";
//   r.timeoutSeconds = 3;
//   engine::Http::client()->Send(r, [](const engine::HttpResponse& answer) { ... });
//
// What a server sends is untrusted: the body is capped, redirects are not followed, TLS
// peers and host names are verified, and only http and https are spoken (plain http only
// to this machine's own loopback addresses).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string method = "GET";        // GET or POST
    std::string body;                  // sent with POST
    std::vector<std::string> headers;  // "Name: value"
    double timeoutSeconds = 10;
    size_t maxBodyBytes = 1 << 20;
};

// How a request ended. Only Ok carries an answer from the server (with any status code).
enum class HttpOutcome {
    Ok,
    Timeout,         // no complete answer within the request's time-out
    TooLarge,        // the body went over the request's cap
    NetworkError,    // no connection, name not found, TLS failure, broken transfer
    InvalidAddress,  // not an address this client may ask (scheme, host, plain http elsewhere)
};
const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long status = 0;     // the HTTP status code when outcome is Ok
    std::string body;    // at most the request's cap
    std::string error;   // what went wrong, for the log (never the body)
    double seconds = 0;  // from the request to its end, on the frame clock

    bool ok() const { return outcome == HttpOutcome::Ok && status >= 200 && status < 300; }
    // "HTTP 404", "time-out after 3 s", ...: a short description for the log.
    std::string Describe() const;
};

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts the request; `done` runs once, from Poll() (never from inside Send). A client
    // that goes away drops its requests without calling them.
    virtual HttpRequestId Send(const HttpRequest& request, HttpCallback done) = 0;
    // Drops a request: its callback never runs.
    virtual void Cancel(HttpRequestId id) = 0;
    // Moves every transfer on without waiting, and delivers the finished ones.
    virtual void Poll() = 0;
    virtual size_t activeCount() const = 0;
};

// The client of this run (none until the application or a test installs one).
class Http {
public:
    static HttpClient* client();
    static void SetClient(std::unique_ptr<HttpClient> client);
};

// Checks an address before it is asked: http or https with a host, and plain http only
// to a loopback host. Returns "" when usable, else why not.
std::string CheckAddress(const std::string& url);
// The address without its query and fragment, for the log (a query may carry keys).
std::string AddressForLog(const std::string& url);
// Text from outside made safe for one log line: printable ASCII, at most `max` bytes.
std::string Printable(const std::string& text, size_t max = 120);

}  // namespace engine
