#pragma once
// The second advertising network's manager: keeps one rewarded video loading or loaded at
// all times. A failed load is tried again after 2, 4, 8, 16, 32 and then every 64 seconds
// of game time; a load that succeeds starts the count again.

#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"

#include <memory>
#include <string>

class applovinManager : public engine::Behaviour {
    SL_COMPONENT(applovinManager, engine::Behaviour)
public:
    static applovinManager* Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAdMax();
    bool RewardAdAvailable() const;

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, engine::AdError error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, engine::AdError error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward,
                                         const engine::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

    // Seconds before the next load after `failures` failed ones in a row: 2^min(6, failures).
    static float RetryDelay(int failures);

    engine::AdNetwork* network() const { return network_.get(); }
    int retryAttempt() const { return rewardedRetryAttempt; }
    const std::string& adUnitId() const { return RewardedAdUnitId; }
    const std::string& sdkKey() const { return MaxSdkKey; }
    void DumpState(engine::Json& out) const override;

private:
    std::string MaxSdkKey;
    std::string RewardedAdUnitId;
    int rewardedRetryAttempt = 0;
    bool handlersAttached_ = false;
    bool duplicate_ = false;
    std::unique_ptr<engine::AdNetwork> network_;
};
