#pragma once
// Connects the game to the remote configuration: at start-up it fetches the remote
// values, applies the advertising identifiers and the strategy to AdsManager, and falls
// back on any failure: to the last good configuration cached in the save folder if there
// is one, else to the designer's DefaultAdsStrategy. Survives scene loads.

#include "engine/core/GameObject.h"
#include "engine/services/RemoteConfig.h"

#include <memory>
#include <string>
#include <vector>

class FireBaseManager : public engine::Behaviour {
    SL_COMPONENT(FireBaseManager, engine::Behaviour)
public:
    static FireBaseManager* Instance;
    static constexpr const char* kCacheFile = "remote-config-cache.json";

    // The strategy when the remote value cannot be had, and in test mode.
    int DefaultAdsStrategy = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeFirebase();
    void FetchRemoteConfigValues();
    void FetchComplete(const engine::FetchTask& task);
    void ApplyRemoteConfigValues(const engine::ConfigDocument& remoteConfig);
    void SendCustomEvent(const std::string& logString);

    // The keys read from the remote configuration, in the order they are applied.
    static const std::vector<engine::ConfigKey>& Keys();
    engine::RemoteConfig* service() const { return service_.get(); }

private:
    void ApplyDefault();
    void ApplyFallback();

    std::unique_ptr<engine::RemoteConfig> service_;
    engine::RemoteConfig* app_ = nullptr;  // kept once the service is known to work
    bool duplicate_ = false;
};
