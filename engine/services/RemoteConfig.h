#pragma once
// The remote configuration service: one JSON document fetched by GET from the address in
// settings/remote-config.json (or --remote-config), validated against the keys the game
// reads, and swapped in at once when activated. The last activated document is cached in
// the save folder, so that a later run that cannot fetch can still use it.
//
//   {"APPLOVIN_SDK_KEY": "…", "Android_Strategy": 2}
//
// Every answer is delivered on the frame loop: dependency checks on the next tick,
// fetches when the HTTP client reports the answer. What the server sends is untrusted: a
// body over the size cap, a redirect, a time-out, invalid JSON or UTF-8, a value of the
// wrong type or a missing required key each end in a named status and a logged reason.

#include "engine/services/HttpClient.h"
#include "engine/services/ServicePump.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RemoteConfigSettings {
    std::string address;  // "" = no remote configuration
    double timeoutSeconds = 10;
    double maxBytes = 65536;

    // settings/remote-config.json under the data folder, then the command line's address.
    static RemoteConfigSettings Load();
};

enum class DependencyStatus {
    Available,
    UnavailableNoClient,
    UnavailableNoAddress,
    UnavailableInvalidAddress
};
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Pending, Success, Failure, Throttled, Timeout };
const char* FetchStatusName(FetchStatus status);

// The type a key must have: a string, any number, or a number that truncates toward
// zero into a 32-bit integer.
enum class ConfigType { String, Number, Int32 };
struct ConfigKey {
    std::string name;
    ConfigType type;
    bool required = false;
};

// A validated document: every key of the schema it holds has the schema's type.
struct ConfigDocument {
    nlohmann::json values = nlohmann::json::object();
    std::string fetchTime;  // UTC, as "2025-03-01 10:20:30 UTC"

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string StringValue(const std::string& key) const;
    double DoubleValue(const std::string& key) const;
};

// Checks a document's text against the schema; returns it, or nothing with `why` set.
std::optional<ConfigDocument> ValidateConfig(const std::string& text, const std::vector<ConfigKey>& schema,
                                             std::string& why);

struct FetchTask {
    bool completed = false;  // false when no request could be made at all
};

class RemoteConfig final : public FrameService {
public:
    // `cacheFile`: where the last good document is kept ("" = not kept).
    RemoteConfig(RemoteConfigSettings settings, std::vector<ConfigKey> schema, std::string cacheFile);
    ~RemoteConfig() override;

    // Whether the client and the address are usable; answered on the next tick.
    void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Always asks the server (no cached answer is reused here).
    void Fetch(std::function<void(const FetchTask&)> done);
    FetchStatus lastFetchStatus() const { return status_; }
    // Why the last fetch or activation did not succeed, for the log.
    const std::string& problem() const { return problem_; }
    // Validates the fetched document and makes it the active one; answered on the next
    // tick with whether that worked. A good document also replaces the cache.
    void Activate(std::function<void(bool)> done);
    const ConfigDocument* active() const { return active_ ? &*active_ : nullptr; }
    // The cached document of this address, if there is a readable one.
    std::optional<ConfigDocument> Cached() const;

    const RemoteConfigSettings& settings() const { return settings_; }
    void Tick(double now) override;

private:
    void Later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
    void WriteCache(const ConfigDocument& doc) const;

    RemoteConfigSettings settings_;
    std::vector<ConfigKey> schema_;
    std::string cacheFile_;
    FetchStatus status_ = FetchStatus::Pending;
    std::string problem_;
    std::string fetched_;
    std::string fetchTime_;
    std::optional<ConfigDocument> active_;
    HttpRequestId request_ = 0;
    std::vector<std::function<void()>> later_;
};

}  // namespace engine
