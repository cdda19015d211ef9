/*
 * Fetches a JSON document over HTTP, checks it against a schema and publishes it as the active
 * configuration, with a copy on disk. Fetch only stores the raw body and a status; Activate
 * parses, validates, swaps and writes the cache, so a caller waits for Fetch's callback before
 * activating. Cached reads the copy back through the same value checks and leaves the active
 * document alone. Answers from CheckDependencies and Activate queue in later_ until Tick runs
 * them, while a sent request is answered from the HTTP client's callback.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceOptions.h"
#include "engine/services/SettingsFile.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

std::string UtcText() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // gmtime_r fills the caller's struct, so no static buffer is shared with other time calls.
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

const char* TypeText(ConfigType t) {
    switch (t) {
        case ConfigType::String:
            return "a string";
        case ConfigType::Number:
            return "a number";
        case ConfigType::Int32:
            return "a number within the 32-bit integers";
    }
    return "?";
}

bool HasType(const nlohmann::json& v, ConfigType t) {
    switch (t) {
        case ConfigType::String:
            return v.is_string();
        case ConfigType::Number:
            return v.is_number();
        case ConfigType::Int32: {
            if (!v.is_number()) return false;
            // The fraction is dropped before the range test: 2147483647.9 becomes 2147483647 and
            // passes, while 2147483648 fails. The test runs on a double, which holds both limits
            // exactly.
            const double d = std::trunc(v.get<double>());
            return d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max();
        }
    }
    return false;
}

// Checks the values of a parsed document; returns "" when they fit the schema.
std::string CheckValues(const nlohmann::json& doc, const std::vector<ConfigKey>& schema) {
    if (!doc.is_object()) return std::string("expected a JSON object, got ") + doc.type_name();
    // Stops at the first problem in schema order. Keys the schema does not name are not looked at
    // and stay in the document.
    for (const ConfigKey& k : schema) {
        if (!doc.contains(k.name)) {
            if (k.required) return "\"" + k.name + "\" is missing";
            continue;
        }
        const nlohmann::json& v = doc[k.name];
        if (!HasType(v, k.type))
            return "\"" + k.name + "\" must be " + TypeText(k.type) + ", got " + Printable(v.dump(), 40);
    }
    return "";
}

}  // namespace

RemoteConfigSettings RemoteConfigSettings::Load() {
    RemoteConfigSettings s;
    SettingsFile f("settings/remote-config.json", {"address", "timeoutSeconds", "maxBytes"});
    f.String("/address", s.address);
    f.Number("/timeoutSeconds", s.timeoutSeconds, 0.01, 120);
    f.Number("/maxBytes", s.maxBytes, 16, 16 << 20);
    // Comes after the file is read, so the command line's address wins over the file's.
    if (!ServiceOptions::current().remoteConfigUrl.empty())
        s.address = ServiceOptions::current().remoteConfigUrl;
    return s;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableNoClient:
            return "UnavailableNoClient";
        case DependencyStatus::UnavailableNoAddress:
            return "UnavailableNoAddress";
        case DependencyStatus::UnavailableInvalidAddress:
            return "UnavailableInvalidAddress";
    }
    return "?";
}

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Pending:
            return "Pending";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Throttled:
            return "Throttled";
        case FetchStatus::Timeout:
            return "Timeout";
    }
    return "?";
}

// Gives an empty string both for a missing key and for one of another type; Has tells whether the
// key is there.
std::string ConfigDocument::StringValue(const std::string& key) const {
    const auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing key or a value that is not a number, so a stored 0 looks the same as no
// value.
double ConfigDocument::DoubleValue(const std::string& key) const {
    const auto it = values.find(key);
    return it != values.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::optional<ConfigDocument> ValidateConfig(const std::string& text, const std::vector<ConfigKey>& schema,
                                             std::string& why) {
    // Strict JSON: no comments; invalid UTF-8 in a string is a parse error.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, the parser reports bad text through a discarded value instead of
    // throwing.
    if (doc.is_discarded()) {
        why = "the answer is not valid JSON";
        return std::nullopt;
    }
    // Overwrites why even on success, so a caller's earlier message is gone once the document
    // passes.
    why = CheckValues(doc, schema);
    if (!why.empty()) return std::nullopt;
    ConfigDocument d;
    d.values = std::move(doc);
    return d;
}

RemoteConfig::RemoteConfig(RemoteConfigSettings settings, std::vector<ConfigKey> schema,
                           std::string cacheFile)
    : settings_(std::move(settings)), schema_(std::move(schema)), cacheFile_(std::move(cacheFile)) {}

RemoteConfig::~RemoteConfig() {
    // The pending callback captures this, so a request still in flight is cancelled before the
    // members go away. An id of 0 means there is none.
    if (request_ && Http::client()) Http::client()->Cancel(request_);
}

void RemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = DependencyStatus::Available;
    if (!Http::client())
        status = DependencyStatus::UnavailableNoClient;
    else if (settings_.address.empty())
        status = DependencyStatus::UnavailableNoAddress;
    else if (const std::string why = CheckAddress(settings_.address); !why.empty()) {
        status = DependencyStatus::UnavailableInvalidAddress;
        // Only a malformed address has a detailed reason to keep; the other two statuses say
        // enough by themselves.
        problem_ = why;
    }
    // Queued rather than called here, so the caller's code does not run inside its own call.
    Later([done = std::move(done), status] { done(status); });
}

void RemoteConfig::Fetch(std::function<void(const FetchTask&)> done) {
    HttpClient* http = Http::client();
    if (!http) {
        problem_ = "no HTTP client";
        Later([done = std::move(done)] { done(FetchTask{false}); });
        return;
    }
    status_ = FetchStatus::Pending;
    HttpRequest r;
    r.url = settings_.address;
    r.timeoutSeconds = settings_.timeoutSeconds;
    r.maxBodyBytes = static_cast<size_t>(settings_.maxBytes);
    r.headers = {"Accept: application/json"};
    request_ = http->Send(r, [this, done = std::move(done)](const HttpResponse& answer) {
        // The request is over, so the destructor must no longer try to cancel it.
        request_ = 0;
        // Describes whatever came back; the success branch below clears it again.
        problem_ = answer.Describe();
        // Nothing could be sent, so the task counts as not completed. Every other outcome reports
        // completed, even a time-out or a server error, and the status tells them apart.
        if (answer.outcome == HttpOutcome::InvalidAddress) {
            status_ = FetchStatus::Failure;
            return done(FetchTask{false});
        }
        if (answer.ok()) {
            status_ = FetchStatus::Success;
            problem_.clear();
            // Kept as raw text; whether it is valid JSON or fits the schema is decided in
            // Activate.
            fetched_ = answer.body;
            fetchTime_ = UtcText();
        } else if (answer.outcome == HttpOutcome::Timeout) {
            status_ = FetchStatus::Timeout;
        } else if (answer.outcome == HttpOutcome::Ok && answer.status == 429) {
            // 429 is HTTP's Too Many Requests; other unsuccessful answers, such as a 404, end as
            // Failure.
            status_ = FetchStatus::Throttled;
        } else {
            status_ = FetchStatus::Failure;
        }
        done(FetchTask{true});
    });
}

// A failed activation leaves the earlier active document in place.
void RemoteConfig::Activate(std::function<void(bool)> done) {
    bool activated = false;
    if (status_ != FetchStatus::Success) {
        problem_ = "nothing fetched to activate";
    } else if (auto doc = ValidateConfig(fetched_, schema_, problem_)) {
        doc->fetchTime = fetchTime_;
        // Replaces the contents that active() points to, so strings or JSON values borrowed from
        // the old document must not be used afterwards.
        active_ = std::move(doc);
        WriteCache(*active_);
        activated = true;
    }
    // A fetched body serves one activation: without a new fetch, a second call would parse empty
    // text and report false.
    fetched_.clear();
    Later([done = std::move(done), activated] { done(activated); });
}

std::optional<ConfigDocument> RemoteConfig::Cached() const {
    if (cacheFile_.empty() || !std::filesystem::exists(cacheFile_)) return std::nullopt;
    std::ifstream in(cacheFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json cache = nlohmann::json::parse(text.str(), nullptr, false);
    std::string why;
    // Stays empty until all checks pass; by then a rejected file has its reason in why for the
    // warning below.
    std::optional<ConfigDocument> doc;
    if (cache.is_discarded() || !cache.is_object())
        why = "not a JSON object";
    else if (!cache.contains("address") || cache["address"] != settings_.address)
        return std::nullopt;  // the copy of another address: not this one's to use
    else if (!cache.contains("values") || !cache.contains("fetchTime") || !cache["fetchTime"].is_string())
        why = "\"values\" or \"fetchTime\" is missing";
    else if ((why = CheckValues(cache["values"], schema_)).empty()) {
        // The values were checked against the current schema, so a copy saved before a key became
        // required is rejected rather than returned without it.
        doc.emplace();
        doc->values = cache["values"];
        doc->fetchTime = cache["fetchTime"].get<std::string>();
    }
    if (!doc) Log::Warning("The cached remote configuration {} is ignored: {}", cacheFile_, why);
    return doc;
}

// Failures here are only logged: the document is already active and stays so.
void RemoteConfig::WriteCache(const ConfigDocument& doc) const {
    if (cacheFile_.empty()) return;
    const nlohmann::json cache = {
        {"address", settings_.address}, {"fetchTime", doc.fetchTime}, {"values", doc.values}};
    // The result of creating the folder is not tested; if the folder is missing, the write below
    // fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cacheFile_).parent_path(), ec);
    // Written beside, then renamed over: a crash leaves the old copy or the new one.
    const std::string temp = cacheFile_ + ".new";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The replace handler substitutes invalid UTF-8, where the default one would throw.
        out << cache.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushing pushes buffered text out, so a write error shows here, before the old copy is
        // replaced.
        if (!out.flush()) {
            Log::Warning("The remote configuration cannot be cached in {}", cacheFile_);
            return;
        }
    }
    std::filesystem::rename(temp, cacheFile_, ec);
    if (ec) Log::Warning("The remote configuration cannot be cached in {}: {}", cacheFile_, ec.message());
}

void RemoteConfig::Tick(double) {
    if (later_.empty()) return;
    // The list is swapped out first, because a callback may queue more work: an Activate called
    // from a dependency answer is delivered on the next tick, and the loop's vector does not
    // change under it.
    std::vector<std::function<void()>> now;
    now.swap(later_);
    for (auto& fn : now) fn();
}

}  // namespace engine
