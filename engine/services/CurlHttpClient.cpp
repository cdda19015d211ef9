/*
 * Runs HTTP requests on libcurl's multi interface without blocking the frame. Send starts a
 * transfer and returns an id; Poll moves the transfers along, turns finished or expired ones into
 * responses and hands those to the callbacks. Responses pass through ready_ and delivering_, so
 * callbacks run from Poll and not from inside Send. Poll therefore has to be called regularly, or
 * neither answers nor time-outs arrive.
 */
#include "engine/services/CurlHttpClient.h"

#include "engine/core/Time.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {

// One running request. libcurl keeps raw pointers to this object, its error buffer and its header
// list, so it lives on the heap and stays put when transfers_ grows.
struct CurlHttpClient::Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallback done;
    size_t cap = 0;
    double timeout = 0;
    double started = 0;
    bool tooLarge = false;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle refers to the header list, so it goes first. A handle still in the multi
    // handle has to be removed from it before this runs.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// Returning less than n makes libcurl abort the transfer. With a cap of 4096 and 4000 bytes held,
// a chunk of 96 still fits and one of 97 is refused.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// Ok means that an HTTP answer arrived, whatever its status: a 404 is Ok here with the code in the
// response.
HttpOutcome OutcomeOf(CURLcode code, const CurlHttpClient::Transfer& t) {
    switch (code) {
        case CURLE_OK:
            return HttpOutcome::Ok;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpOutcome::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpOutcome::TooLarge;
        // libcurl reports the abort from WriteBody as a write error; tooLarge tells it apart from
        // other write failures.
        case CURLE_WRITE_ERROR:
            return t.tooLarge ? HttpOutcome::TooLarge : HttpOutcome::NetworkError;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpOutcome::InvalidAddress;
        default:
            return HttpOutcome::NetworkError;
    }
}

// Rounds up and gives at least 1 ms, because libcurl reads a time-out of 0 as "use the default",
// not as "at once"; 0.0004 s becomes 1.
long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(std::max(seconds, 0.001) * 1000.0));
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::function<double()> clock) : clock_(std::move(clock)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!clock_) clock_ = [] { return Time::realtimeAsDouble(); };
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Handles leave the multi handle before they are cleaned up, and the multi handle goes last.
    // Callbacks of unfinished requests are dropped without a call.
    for (auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

HttpRequestId CurlHttpClient::Send(const HttpRequest& request, HttpCallback done) {
    const HttpRequestId id = nextId_++;
    const std::string problem = CheckAddress(request.url);
    if (!problem.empty() || !multi_) {
        HttpResponse r;
        r.outcome = HttpOutcome::InvalidAddress;
        r.error = multi_ ? problem : "the HTTP client could not start";
        // A refused request also gets an id and answers from the next Poll, so callers handle one
        // path and can store the id before the callback runs.
        ready_.push_back({id, std::move(done), std::move(r)});
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->cap = request.maxBodyBytes;
    t->timeout = request.timeoutSeconds;
    t->started = clock_();
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    // A redirect comes back as an ordinary answer with its 3xx status; its target has not been
    // through CheckAddress.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a body whose announced length is over the cap; WriteBody covers lengths that are not
    // announced.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Starlance");
    // The system's proxy is used for the outside, never for this machine.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    if (request.method == "POST") {
        // The size must be set before the copy: libcurl would otherwise measure the body with
        // strlen and cut it at a zero byte. The copy is needed because the request may be gone
        // once Send returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    for (const std::string& h : request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(multi_, e);
    transfers_.push_back(std::move(t));
    return id;
}

// Finished entries lose their callback but stay in place, since Deliver may be walking delivering_
// by index when a callback cancels another request. An unknown id changes nothing.
void CurlHttpClient::Cancel(HttpRequestId id) {
    for (Finished& f : ready_)
        if (f.id == id) f.done = nullptr;
    for (Finished& f : delivering_)
        if (f.id == id) f.done = nullptr;
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, (*it)->easy);
    transfers_.erase(it);
}

// Moves a transfer out of the list and queues its response; the local pointer keeps the easy
// handle alive until it has left the multi handle.
void CurlHttpClient::Finish(size_t index, HttpResponse response) {
    std::unique_ptr<Transfer> t = std::move(transfers_[index]);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
    curl_multi_remove_handle(multi_, t->easy);
    response.seconds = clock_() - t->started;
    ready_.push_back({t->id, std::move(t->done), std::move(response)});
}

void CurlHttpClient::Poll() {
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == transfers_.end()) continue;
            Transfer& t = **it;
            HttpResponse r;
            r.outcome = OutcomeOf(msg->data.result, t);
            if (r.outcome == HttpOutcome::Ok) {
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
                r.body = std::move(t.body);
            } else {
                r.error = t.error[0] ? t.error : curl_easy_strerror(msg->data.result);
            }
            // Finish removes the handle, which invalidates msg, and destroys t, so everything
            // needed from both is read before this call.
            Finish(static_cast<size_t>(it - transfers_.begin()), std::move(r));
        }
    }
    // The frame clock's time-out.
    const double now = clock_();
    // Runs backwards because Finish erases: removing index 1 of 3 shifts old index 2, which was
    // already checked. Answers completed in this Poll were taken out above and cannot time out
    // here.
    for (size_t i = transfers_.size(); i-- > 0;) {
        if (now - transfers_[i]->started < transfers_[i]->timeout) continue;
        HttpResponse r;
        r.outcome = HttpOutcome::Timeout;
        r.error = "time-out";
        Finish(i, std::move(r));
    }
    Deliver();
}

void CurlHttpClient::Deliver() {
    if (ready_.empty()) return;
    // Callbacks may send or cancel requests: they see a client with this batch taken out.
    delivering_.swap(ready_);
    for (size_t i = 0; i < delivering_.size(); ++i) {
        if (!delivering_[i].done) continue;
        // Moved out before the call, so a callback that cancels its own id clears an empty slot
        // and not the function being run.
        HttpCallback done = std::move(delivering_[i].done);
        done(delivering_[i].response);
    }
    delivering_.clear();
}

}  // namespace engine
