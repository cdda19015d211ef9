#pragma once
// The one entry to rewarded videos. Lives on a scene object that survives scene loads;
// once the advertising strategy is known it adds the manager of the chosen network to
// that object: AdmobManager (strategy 1) or applovinManager (strategy 2); strategy 0
// switches rewarded videos off, any other value leaves the game without a network.
// FireBaseManager chooses the strategy from the remote configuration; if nothing has
// chosen one 8 seconds after start, the designer's default applies.
//
// The network identifiers are settings of the build (settings/ads.json), overwritten by
// the remote configuration; they are not scene data and are never logged in full.

#include "engine/core/GameObject.h"
#include "engine/services/AdNetwork.h"

#include <functional>
#include <string>

class applovinManager;

class AdsManager : public engine::Behaviour {
    SL_COMPONENT(AdsManager, engine::Behaviour)
public:
    static AdsManager* Instance;
    static constexpr float kStrategyFallbackSeconds = 8.f;

    // Use the first network's published test identifiers and skip the remote configuration.
    bool testMode = false;
    std::string Android_GoogleAppID;
    std::string AdmobRewardedUnitId;
    std::string MaxSdkKey;
    std::string MaxRewardedAdUnitId;
    bool Rewarded = true;
    // 0 advertising off, 1 first network, 2 second network; anything else: no network.
    int strategy = 0;
    // Set when a video is requested; the next focus change reads and clears it, so that the
    // focus a full-screen video takes does not open the pause menu.
    bool adsPaused = false;
    // The screen the local network shows its videos on (a template, copied under this object).
    engine::Ref<engine::GameObject> videoOverlay;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void chooseAdsStrategy(int strategyNum);
    void CheckForStrategy();
    void getReward();
    bool RunRewardedAd(std::function<void()> rewardCallback);
    void grantReward();
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward,
                                         const engine::AdInfo& adInfo);
    bool CheckRewardAdAvailable() const;

    bool strategySet() const { return isStrategySet; }
    bool rewardHandlerAttached() const { return rewardListener_ != 0; }
    void DumpState(engine::Json& out) const override;

private:
    void AttachRewardHandler(applovinManager& network);
    void DetachRewardHandler();

    bool isStrategySet = false;
    bool duplicate_ = false;
    // The attachment to the second network's events while a requested video may still
    // give its reward (see AttachRewardHandler).
    engine::AdNetwork* attachedTo_ = nullptr;
    engine::ListenerId rewardListener_ = 0, hiddenListener_ = 0, failedListener_ = 0;
};
