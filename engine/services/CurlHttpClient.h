#pragma once
// The HTTP client on libcurl's multi interface. Poll() moves transfers on without
// waiting; name lookups run in libcurl's own resolver, so a slow server or name server
// never holds up a frame. Each request has two time-outs that end it, whichever comes
// first: libcurl's own in wall-clock time, and one on the frame clock, which is the
// virtual clock of headless runs (so that those stay reproducible).

#include "engine/services/HttpClient.h"

#include <functional>
#include <memory>
#include <vector>

typedef void CURLM;

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    // `clock` gives the frame clock in seconds (default: the engine's real-time clock).
    explicit CurlHttpClient(std::function<double()> clock = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(const HttpRequest& request, HttpCallback done) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    size_t activeCount() const override { return transfers_.size() + ready_.size(); }

    struct Transfer;

private:
    struct Finished {
        HttpRequestId id;
        HttpCallback done;
        HttpResponse response;
    };
    void Finish(size_t index, HttpResponse response);
    void Deliver();

    CURLM* multi_ = nullptr;
    std::function<double()> clock_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> ready_;       // ended, to be delivered by the next Poll
    std::vector<Finished> delivering_;  // being delivered now
    HttpRequestId nextId_ = 1;
};

}  // namespace engine
