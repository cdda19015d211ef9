/*
 * Sends each event to the log, the in-memory list, the sink and, while a recorder is open, to a
 * file and an optional collector. LogEvent turns the event into one JSON line and Recorder::Add
 * buffers it; disk and network work waits for Tick, which flushes the file and starts a batch when
 * one is due. At most one batch is under way at a time, and its lines stay queued until the
 * collector accepts them. All state sits in one static object, so events logged before Open or
 * after Close skip the recorder.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServicePump.h"
#include "engine/services/SettingsFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>

namespace engine {
namespace {

constexpr double kFileFlushSeconds = 1.0;

// Each 32-bit draw is padded to eight digits, so an id has 16 hex characters whatever the values
// are.
std::string NewRunId() {
    std::random_device rd;
    return fmt::format("{:08x}{:08x}", rd(), rd());
}

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // strftime has no field for parts of a second, so the remainder is printed separately; 5 ms
    // becomes ".005".
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    return fmt::format("{}.{:03d}Z", text, static_cast<int>(ms));
}

// The file and the collector of one run.
class Recorder final : public FrameService {
public:
    // A collector address that CheckAddress refuses is cleared, and the empty address is what
    // turns queueing off in Add; the file is still written. An error from creating the folder is
    // ignored here because WriteFile reports a file it cannot open.
    Recorder(std::string path, AnalyticsSettings settings)
        : path_(std::move(path)), settings_(std::move(settings)) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        if (!settings_.collector.empty()) {
            const std::string problem = CheckAddress(settings_.collector);
            if (!problem.empty()) {
                Log::Warning("Analytics collector {} is not used: {}", AddressForLog(settings_.collector),
                             problem);
                settings_.collector.clear();
            }
        }
    }
    // The callback of a pending request captures this, so the request is cancelled before the
    // object goes.
    ~Recorder() override {
        WriteFile();
        if (request_ && Http::client()) Http::client()->Cancel(request_);
    }

    void Add(std::string line) {
        buffer_ += line;
        buffer_ += '\n';
        if (settings_.collector.empty()) return;
        queue_.push_back(std::move(line));
        // The queue grows by one line per call, so a single pop brings it back to maxQueued.
        if (queue_.size() > static_cast<size_t>(settings_.maxQueued)) {
            queue_.pop_front();
            if (!dropReported_)
                Log::Warning("Analytics: the collector is behind; the oldest unsent events are dropped");
            dropReported_ = true;
        }
    }

    // A full batch goes at once, a partial one after batchSeconds. With size 50 and 30 seconds, 50
    // events queued at second 5 leave at second 5; if that batch is refused, retryWait_ holds even
    // a full queue back until second 35, counted from the sending.
    void Tick(double now) override {
        if (now - lastWrite_ >= kFileFlushSeconds) {
            lastWrite_ = now;
            WriteFile();
        }
        if (lastBatch_ < 0) lastBatch_ = now;
        // After a refused batch the next one waits its full time.
        const bool due = (!retryWait_ && queue_.size() >= static_cast<size_t>(settings_.batchSize)) ||
                         (!queue_.empty() && now - lastBatch_ >= settings_.batchSeconds);
        if (due && !request_) SendBatch(now);
    }

    void WriteFile() {
        if (buffer_.empty() || broken_) return;
        std::FILE* f = std::fopen(path_.c_str(), "ab");
        const bool written = f && std::fwrite(buffer_.data(), 1, buffer_.size(), f) == buffer_.size();
        // fclose flushes the stream's own buffer, so a full disk may show up here although fwrite
        // succeeded. Either failure ends file writing for this recorder.
        if (f && std::fclose(f) != 0) broken_ = true;
        if (!written || broken_) {
            broken_ = true;
            Log::Warning("Analytics events cannot be written to {}; they are kept in memory only", path_);
        }
        buffer_.clear();
    }

    const std::string& path() const { return path_; }
    size_t unsent() const { return queue_.size(); }

private:
    void SendBatch(double now) {
        HttpClient* http = Http::client();
        // Returning before lastBatch_ moves keeps the batch due, so the next Tick tries again.
        if (!http) return;
        lastBatch_ = now;
        const size_t n = std::min(queue_.size(), static_cast<size_t>(settings_.batchSize));
        HttpRequest r;
        r.url = settings_.collector;
        r.method = "POST";
        r.headers = {"Content-Type: application/x-ndjson"};
        r.timeoutSeconds = settings_.timeoutSeconds;
        r.maxBodyBytes = 4096;
        for (size_t i = 0; i < n; ++i) r.body += queue_[i] + '\n';
        // The callback resets request_, so it must not run inside Send: the assignment would then
        // put a finished id back, and Tick would hold back later batches.
        request_ = http->Send(r, [this, n](const HttpResponse& answer) {
            request_ = 0;
            retryWait_ = !answer.ok();
            if (!answer.ok()) {
                // Kept for the next batch; said once a run in the log, never to the player.
                if (!failReported_)
                    Log::Info("Analytics: the collector did not take a batch ({}); it is sent again later",
                              answer.Describe());
                failReported_ = true;
                return;
            }
            queue_.erase(queue_.begin(),
                         queue_.begin() + static_cast<std::ptrdiff_t>(std::min(n, queue_.size())));
        });
    }

    std::string path_;
    AnalyticsSettings settings_;
    std::string buffer_;
    std::deque<std::string> queue_;
    double lastWrite_ = 0;
    // Negative until the first Tick, which starts the batchSeconds wait from its own time.
    double lastBatch_ = -1;
    HttpRequestId request_ = 0;
    bool broken_ = false;
    bool retryWait_ = false;
    bool dropReported_ = false;
    bool failReported_ = false;
};

struct State {
    std::vector<std::string> sent;
    std::function<void(const std::string&)> sink;
    std::unique_ptr<Recorder> recorder;
    std::string runId = NewRunId();
};

// Built on first use, so the run id is drawn once and stays the same when recording is closed and
// opened again.
State& S() {
    static State s;
    return s;
}

}  // namespace

AnalyticsSettings AnalyticsSettings::Load() {
    AnalyticsSettings s;
    SettingsFile f("settings/analytics.json",
                   {"file", "collector", "batchSeconds", "batchSize", "maxQueued", "timeoutSeconds"});
    f.String("/file", s.file);
    f.String("/collector", s.collector);
    f.Number("/batchSeconds", s.batchSeconds, 1, 86400);
    f.Number("/batchSize", s.batchSize, 1, 1000);
    f.Number("/maxQueued", s.maxQueued, 1, 100000);
    f.Number("/timeoutSeconds", s.timeoutSeconds, 0.1, 120);
    // A name with a slash or ".." is reported and replaced: "logs/a.jsonl" becomes
    // "analytics.jsonl".
    if (s.file.empty() || s.file.find('/') != std::string::npos || s.file.find("..") != std::string::npos) {
        f.Error("/file", "expected a plain file name in the save folder");
        s.file = "analytics.jsonl";
    }
    return s;
}

void Analytics::LogEvent(const std::string& name) {
    State& s = S();
    Log::Info("Analytics event: {}", Printable(name));
    s.sent.push_back(name);
    if (s.sink) s.sink(name);
    if (!s.recorder) return;
    const nlohmann::json line = {{"name", name}, {"time", UtcNow()}, {"run", s.runId}};
    // An indent of -1 keeps the object on one line and JSON escapes line breaks in the name, so
    // one event is one line. The replace handler substitutes invalid UTF-8, where the default
    // would throw.
    s.recorder->Add(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Analytics::Open(const std::string& saveDir, const AnalyticsSettings& settings) {
    State& s = S();
    // Destroying the old recorder first writes out its buffer before another one may open the same
    // file. An empty saveDir then just stops recording.
    s.recorder.reset();
    if (saveDir.empty()) return;
    s.recorder =
        std::make_unique<Recorder>((std::filesystem::path(saveDir) / settings.file).string(), settings);
}

void Analytics::Close() {
    S().recorder.reset();
}

std::string Analytics::filePath() {
    return S().recorder ? S().recorder->path() : std::string();
}
const std::string& Analytics::runId() {
    return S().runId;
}
size_t Analytics::unsentCount() {
    return S().recorder ? S().recorder->unsent() : 0;
}

void Analytics::SetSink(std::function<void(const std::string&)> sink) {
    S().sink = std::move(sink);
}
const std::vector<std::string>& Analytics::sent() {
    return S().sent;
}
void Analytics::Clear() {
    S().sent.clear();
}

}  // namespace engine
