#pragma once
// The HTTP client of the browser build: the page's own fetch. The browser does the
// transfer between frames; Poll() picks up what has ended. As on the desktop, the body is
// capped (read as it streams in), redirects are not followed, no cookies are sent, and
// each request ends at its time-out in wall-clock time or on the frame clock, whichever
// comes first. The browser adds its own rules: a server elsewhere must allow the page's
// origin (CORS), and an https page cannot ask a plain http address.

#include "engine/services/HttpClient.h"

#include <functional>
#include <vector>

namespace engine {

#ifdef __EMSCRIPTEN__
class FetchHttpClient final : public HttpClient {
public:
    // `clock` gives the frame clock in seconds (default: the engine's real-time clock).
    explicit FetchHttpClient(std::function<double()> clock = {});
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    HttpRequestId Send(const HttpRequest& request, HttpCallback done) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    size_t activeCount() const override { return transfers_.size() + ready_.size(); }

private:
    struct Transfer {
        HttpRequestId id;
        HttpCallback done;
        double started;
        double timeout;
    };
    struct Finished {
        HttpRequestId id;
        HttpCallback done;
        HttpResponse response;
    };
    void Finish(size_t index, HttpResponse response);
    void Deliver();

    std::function<double()> clock_;
    std::vector<Transfer> transfers_;
    std::vector<Finished> ready_;       // ended, to be delivered by the next Poll
    std::vector<Finished> delivering_;  // being delivered now
    HttpRequestId nextId_ = 1;
};
#endif

}  // namespace engine
