/*
 * Brings the remote advertising settings to AdsManager. Start leads through the dependency check,
 * the fetch and the activation, each continuing in a callback of the service, and ends in
 * ApplyRemoteConfigValues. A failed fetch or activation goes to ApplyFallback, which tries the
 * cached configuration before the default strategy; a failed dependency check goes straight to the
 * default. In test mode the service is not created at all.
 */
#include "services/FireBaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceOptions.h"
#include "services/AdsManager.h"

#include <cmath>
#include <filesystem>

using namespace engine;

FireBaseManager* FireBaseManager::Instance = nullptr;

SL_REFLECT(FireBaseManager) {
    t.Field("DefaultAdsStrategy", &FireBaseManager::DefaultAdsStrategy);
    t.Method("SendCustomEvent", &FireBaseManager::SendCustomEvent);
}

// The order is a contract with ApplyRemoteConfigValues, which pairs the first four keys with its
// targets by index. The strategy stays outside that run and is read by name, so a new identifier
// has to go before it and into both lists.
const std::vector<ConfigKey>& FireBaseManager::Keys() {
    static const std::vector<ConfigKey> keys = {
        {"APPLOVIN_SDK_KEY", ConfigType::String},
        {"ADMOB_Novarin_APP_ID", ConfigType::String},
        {"ADMOB_MEDIATION_REWARDED_ID", ConfigType::String},
        {"APPLOVIN_MEDIATION_REWARDED_ID", ConfigType::String},
        {"Android_Strategy", ConfigType::Int32, true},
    };
    return keys;
}

void FireBaseManager::Awake() {
    if (Instance && Instance != this) {
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void FireBaseManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FireBaseManager::Start() {
    if (duplicate_) return;
    // Leaving here keeps the test identifiers that AdsManager loaded from being overwritten by
    // remote values.
    if (AdsManager::Instance && AdsManager::Instance->testMode) {
        ApplyDefault();
        return;
    }
    InitializeFirebase();
}

void FireBaseManager::InitializeFirebase() {
    const std::string saveDir = ServiceOptions::current().saveDir;
    // Without a save folder the path is left empty; joining the file name to an empty folder would
    // give a relative path in the working directory.
    const std::string cache = saveDir.empty() ? "" : (std::filesystem::path(saveDir) / kCacheFile).string();
    service_ = std::make_unique<RemoteConfig>(RemoteConfigSettings::Load(), Keys(), cache);
    service_->CheckDependencies([this](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            // Set before the fetch begins, because the fetch steps use app_ unchecked. While it is
            // null, ApplyFallback has no cache to ask.
            app_ = service_.get();
            Log::Info("Remote configuration service is initialised");
            FetchRemoteConfigValues();
            return;
        }
        Log::Error("Could not resolve all remote configuration dependencies: {}{}",
                   DependencyStatusName(status),
                   service_->problem().empty() ? "" : " (" + service_->problem() + ")");
        ApplyDefault();
    });
}

void FireBaseManager::FetchRemoteConfigValues() {
    Log::Info("Fetching the remote configuration from {}", AddressForLog(app_->settings().address));
    app_->Fetch([this](const FetchTask& task) { FetchComplete(task); });
}

// Tells apart a request that never completed, a completed one with a bad status, and a success.
// Only the success goes on to activation, and active() is dereferenced only once activation has
// reported true.
void FireBaseManager::FetchComplete(const FetchTask& task) {
    if (!task.completed) {
        Log::Error("Remote Config Fetch Failed");
        Log::Warning("The remote configuration could not be asked for: {}", app_->problem());
        ApplyFallback();
        return;
    }
    if (app_->lastFetchStatus() == FetchStatus::Success) {
        app_->Activate([this](bool activated) {
            if (activated) return ApplyRemoteConfigValues(*app_->active());
            Log::Error("Failed to activate remote config");
            Log::Warning("The remote configuration is not used: {}", app_->problem());
            ApplyFallback();
        });
        return;
    }
    Log::Error("Remote Config Fetch Unsuccessful: {}", FetchStatusName(app_->lastFetchStatus()));
    Log::Warning("The remote configuration server answered: {}", app_->problem());
    ApplyFallback();
}

// Serves fetched and cached configurations alike. The strategy is cut toward zero, so 1.9 selects
// 1. If AdsManager's timed fallback has already chosen, the identifiers are still overwritten but
// the earlier strategy holds.
void FireBaseManager::ApplyRemoteConfigValues(const ConfigDocument& remoteConfig) {
    Log::Info("Remote data loaded. Last fetch time {}.", remoteConfig.fetchTime);
    AdsManager* ads = AdsManager::Instance;
    if (!ads) {
        Log::Error("The remote configuration has no AdsManager to configure");
        return;
    }
    // Must follow the order of Keys(): index 0 is the APPLOVIN_SDK_KEY value for MaxSdkKey, index
    // 3 the APPLOVIN_MEDIATION_REWARDED_ID value for MaxRewardedAdUnitId. A key that is absent
    // leaves its target untouched.
    std::string* targets[] = {&ads->MaxSdkKey, &ads->Android_GoogleAppID, &ads->AdmobRewardedUnitId,
                              &ads->MaxRewardedAdUnitId};
    const auto& keys = Keys();
    for (size_t i = 0; i < std::size(targets); ++i) {
        if (remoteConfig.Has(keys[i].name))
            *targets[i] = remoteConfig.StringValue(keys[i].name);
        else
            Log::Warning("The remote configuration has no \"{}\": the build's setting stays", keys[i].name);
    }
    // Last, so that the network manager it adds copies the identifiers just set.
    ads->chooseAdsStrategy(static_cast<int>(std::trunc(remoteConfig.DoubleValue("Android_Strategy"))));
    Log::Info("Fetch Completed");
}

void FireBaseManager::SendCustomEvent(const std::string& logString) {
    Analytics::LogEvent(logString);
    Log::Info("Custom event sent: {}", Printable(logString));
}

// Changes the strategy alone and leaves the identifiers as AdsManager loaded them. It has no
// effect once a strategy has been set.
void FireBaseManager::ApplyDefault() {
    if (AdsManager::Instance) AdsManager::Instance->chooseAdsStrategy(DefaultAdsStrategy);
}

// A cached configuration takes the same path as a fresh one, so it brings its identifiers as well
// as its strategy.
void FireBaseManager::ApplyFallback() {
    if (auto cached = app_ ? app_->Cached() : std::nullopt) {
        Log::Warning("Using the remote configuration cached from {}", cached->fetchTime);
        ApplyRemoteConfigValues(*cached);
        return;
    }
    ApplyDefault();
}
