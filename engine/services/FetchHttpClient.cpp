/*
 * Runs requests through the page's fetch and reports their ends from Poll. Send checks the
 * address, starts the transfer in the page under the request's id and keeps the callback in C++.
 * Poll asks the page for the outcome, copies the answer out, lets the page's entry go and moves
 * the request to ready_, from which Deliver calls back. The page's outcome numbers are cast to
 * HttpOutcome, so both sides must keep the same order. Ids cross as doubles, which are exact up to
 * 2^53.
 */
#ifdef __EMSCRIPTEN__
#include "engine/services/FetchHttpClient.h"

#include "engine/core/Time.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

// The page keeps each transfer in Module.starlanceFetches under its id until forgotten:
// its outcome (-1 while running, else an HttpOutcome), status, body and error text.
// clang-format off
EM_JS(void, FetchStart, (double id, const char* url, const char* method, const char* body, int bodyLength,
                         const char* headers, double timeoutMs, double cap), {
    const fetches = Module["starlanceFetches"] || (Module["starlanceFetches"] = new Map());
    const entry = { outcome: -1, status: 0, body: null, error: "", controller: null };
    fetches.set(id, entry);
    let timer = 0;
    const finish = function(outcome, status, bytes, error) {
        // The first outcome stands: aborting after a time-out makes fetch reject, and the catch
        // below would otherwise turn the time-out into a network error.
        if (entry.outcome >= 0) return;
        clearTimeout(timer);
        entry.outcome = outcome;
        entry.status = status;
        entry.body = bytes;
        entry.error = error;
    };
    if (typeof fetch !== "function") {
        finish(3, 0, null, "this browser has no fetch");
        return;
    }
    const controller = typeof AbortController === "function" ? new AbortController() : null;
    entry.controller = controller;
    timer = setTimeout(function() {
        finish(1, 0, null, "time-out");
        if (controller) controller.abort();
    }, timeoutMs);
    const init = { method: UTF8ToString(method), credentials: "omit", redirect: "manual", cache: "no-store",
                   headers: {}, signal: controller ? controller.signal : undefined };
    for (const line of UTF8ToString(headers).split("\n")) {
        // Cuts at the first colon, so "X-A: b:c" gives the name "X-A" and the value "b:c". The
        // empty piece after the last newline has no colon and is skipped.
        const colon = line.indexOf(":");
        if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
    if (init.method === "POST") init.body = HEAPU8.slice(body, body + bodyLength);
    const read = async function(response) {
        // With redirect set to manual, the browser hides a redirect's status and target, so it can
        // only be told by this type.
        if (response.type === "opaqueredirect") {
            finish(3, 0, null, "the server answered with a redirect, which is not followed");
            return;
        }
        const chunks = [];
        let total = 0;
        if (response.body && response.body.getReader) {
            const reader = response.body.getReader();
            for (;;) {
                const part = await reader.read();
                if (part.done) break;
                total += part.value.length;
                // Checked before the chunk is kept: with a cap of 1000, chunks of 600 and 400
                // pass, and one more byte ends the transfer as too large.
                if (total > cap) {
                    reader.cancel();
                    finish(2, 0, null, "the answer is larger than allowed");
                    return;
                }
                chunks.push(part.value);
            }
        } else {
            const all = new Uint8Array(await response.arrayBuffer());
            if (all.length > cap) {
                finish(2, 0, null, "the answer is larger than allowed");
                return;
            }
            chunks.push(all);
            total = all.length;
        }
        const bytes = new Uint8Array(total);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        finish(0, response.status, bytes, "");
    };
    fetch(UTF8ToString(url), init).then(read).catch(function(error) {
        const offline = typeof navigator === "object" && navigator.onLine === false;
        finish(3, 0, null, offline ? "the device is offline"
                                   : "the browser could not reach the server (" + ((error && error.message) || error) + ")");
    });
});

EM_JS(int, FetchOutcome, (double id), {
    const entry = Module["starlanceFetches"].get(id);
    return entry ? entry.outcome : 3;
});

EM_JS(int, FetchStatus, (double id), { return Module["starlanceFetches"].get(id).status; });

EM_JS(int, FetchBodyLength, (double id), {
    const entry = Module["starlanceFetches"].get(id);
    return entry.body ? entry.body.length : 0;
});

// The caller must have sized `out` by FetchBodyLength, since no length is passed here.
EM_JS(void, FetchCopyBody, (double id, char* out), {
    const entry = Module["starlanceFetches"].get(id);
    if (entry.body) HEAPU8.set(entry.body, out);
});

EM_JS(void, FetchCopyError, (double id, char* out, int size), {
    stringToUTF8(Module["starlanceFetches"].get(id).error, out, size);
});

// Stops a running transfer and lets the page drop what it kept.
EM_JS(void, FetchForget, (double id), {
    const fetches = Module["starlanceFetches"];
    const entry = fetches ? fetches.get(id) : null;
    if (!entry) return;
    if (entry.outcome < 0 && entry.controller) entry.controller.abort();
    fetches.delete(id);
});
// clang-format on

std::string JoinHeaders(const std::vector<std::string>& headers) {
    std::string joined;
    for (const std::string& h : headers) joined += h + "\n";
    return joined;
}

// What the page has for an ended transfer.
HttpResponse ResponseOf(double id, int outcome) {
    HttpResponse r;
    r.outcome = static_cast<HttpOutcome>(outcome);
    if (r.outcome == HttpOutcome::Ok) {
        r.status = FetchStatus(id);
        r.body.resize(static_cast<size_t>(FetchBodyLength(id)));
        if (!r.body.empty()) FetchCopyBody(id, r.body.data());
        return r;
    }
    char error[256] = {};
    FetchCopyError(id, error, sizeof error);
    r.error = error;
    return r;
}

}  // namespace

FetchHttpClient::FetchHttpClient(std::function<double()> clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::realtimeAsDouble(); };
}

FetchHttpClient::~FetchHttpClient() {
    for (const Transfer& t : transfers_) FetchForget(static_cast<double>(t.id));
}

HttpRequestId FetchHttpClient::Send(const HttpRequest& request, HttpCallback done) {
    const HttpRequestId id = nextId_++;
    const std::string problem = CheckAddress(request.url);
    if (!problem.empty()) {
        HttpResponse r;
        r.outcome = HttpOutcome::InvalidAddress;
        r.error = problem;
        // A refused address is queued like an ended transfer, so its callback too waits for Poll
        // instead of running inside Send.
        ready_.push_back({id, std::move(done), std::move(r)});
        return id;
    }
    // Any other method, even a lower-case "post", goes out as GET, and its body is not sent.
    const std::string method = request.method == "POST" ? "POST" : "GET";
    // The page copies the texts and the body before this call returns, so the joined headers may
    // be a temporary. The time-out goes over in milliseconds and is at least 1: 3 s gives 3000, 0
    // gives 1.
    FetchStart(static_cast<double>(id), request.url.c_str(), method.c_str(), request.body.data(),
               static_cast<int>(request.body.size()), JoinHeaders(request.headers).c_str(),
               std::max(request.timeoutSeconds, 0.001) * 1000.0, static_cast<double>(request.maxBodyBytes));
    transfers_.push_back({id, std::move(done), clock_(), request.timeoutSeconds});
    return id;
}

void FetchHttpClient::Cancel(HttpRequestId id) {
    // Only clears the callback: Cancel may be called from a callback while Deliver walks
    // delivering_, and erasing there would break its loop. A cleared entry in ready_ still counts
    // as active until the next Poll.
    for (Finished& f : ready_)
        if (f.id == id) f.done = nullptr;
    for (Finished& f : delivering_)
        if (f.id == id) f.done = nullptr;
    auto it =
        std::find_if(transfers_.begin(), transfers_.end(), [id](const Transfer& t) { return t.id == id; });
    if (it == transfers_.end()) return;
    FetchForget(static_cast<double>(id));
    transfers_.erase(it);
}

void FetchHttpClient::Finish(size_t index, HttpResponse response) {
    Transfer t = std::move(transfers_[index]);
    transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
    // Comes after the response was copied out, since it deletes the page's entry. For a time-out
    // on the frame clock it also aborts the running fetch.
    FetchForget(static_cast<double>(t.id));
    response.seconds = clock_() - t.started;
    ready_.push_back({t.id, std::move(t.done), std::move(response)});
}

void FetchHttpClient::Poll() {
    const double now = clock_();
    // Goes backwards because Finish erases at i, which shifts only entries already visited.
    // Requests 1 and 3 ending in one Poll are therefore delivered as 3, then 1.
    for (size_t i = transfers_.size(); i-- > 0;) {
        const double id = static_cast<double>(transfers_[i].id);
        // The page's outcome is asked first, so an answer that is already there wins over a
        // frame-clock time-out.
        if (const int outcome = FetchOutcome(id); outcome >= 0) {
            Finish(i, ResponseOf(id, outcome));
            continue;
        }
        // The frame clock's time-out.
        if (now - transfers_[i].started < transfers_[i].timeout) continue;
        HttpResponse r;
        r.outcome = HttpOutcome::Timeout;
        r.error = "time-out";
        Finish(i, std::move(r));
    }
    Deliver();
}

void FetchHttpClient::Deliver() {
    if (ready_.empty()) return;
    // Callbacks may send or cancel requests: they see a client with this batch taken out.
    delivering_.swap(ready_);
    for (Finished& f : delivering_) {
        if (!f.done) continue;
        // Moved to a local so that a callback that cancels its own id clears only the list entry,
        // not the function that is running.
        HttpCallback done = std::move(f.done);
        done(f.response);
    }
    delivering_.clear();
}

}  // namespace engine
#endif
