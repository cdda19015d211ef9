#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/AdsSettings.h"
#include "frontend/CoinReward.h"
#include "services/AdmobManager.h"
#include "services/FireBaseManager.h"
#include "services/applovinManager.h"
#include "session/ReviveReward.h"

using namespace engine;

AdsManager* AdsManager::Instance = nullptr;

SL_REFLECT(AdsManager) {
    t.Field("testMode", &AdsManager::testMode)
        .Field("Rewarded", &AdsManager::Rewarded)
        .Field("strategy", &AdsManager::strategy)
        .Field("adsPaused", &AdsManager::adsPaused)
        .Field("videoOverlay", &AdsManager::videoOverlay);
    t.Method("getReward", &AdsManager::getReward)
        .Method("CheckForStrategy", &AdsManager::CheckForStrategy)
        .Method("chooseAdsStrategy", &AdsManager::chooseAdsStrategy);
}

void AdsManager::Awake() {
    if (Instance && Instance != this) {
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    const AdsSettings settings = AdsSettings::Load();
    Android_GoogleAppID = settings.identifiers.Android_GoogleAppID;
    AdmobRewardedUnitId = settings.identifiers.AdmobRewardedUnitId;
    MaxSdkKey = settings.identifiers.MaxSdkKey;
    MaxRewardedAdUnitId = settings.identifiers.MaxRewardedAdUnitId;
    if (testMode) {
        Android_GoogleAppID = settings.testIdentifiers.Android_GoogleAppID;
        AdmobRewardedUnitId = settings.testIdentifiers.AdmobRewardedUnitId;
    }
    if (videoOverlay) Instantiate(videoOverlay.get(), transform());
}

void AdsManager::Start() {
    if (duplicate_) return;
    Invoke(
        "CheckForStrategy", [this] { CheckForStrategy(); }, kStrategyFallbackSeconds);
}

void AdsManager::OnDestroy() {
    DetachRewardHandler();
    if (Instance == this) Instance = nullptr;
}

void AdsManager::CheckForStrategy() {
    if (isStrategySet) {
        Log::Info("Strategy is already set");
        return;
    }
    Log::Info("Failed to set Strategy, therefore default strategy is going to set");
    if (!FireBaseManager::Instance)
        Log::Warning("No FireBaseManager to give the default strategy: advertising stays off");
    chooseAdsStrategy(FireBaseManager::Instance ? FireBaseManager::Instance->DefaultAdsStrategy : 0);
}

void AdsManager::chooseAdsStrategy(int strategyNum) {
    // The first choice holds for the run: a late one (a remote answer after the fallback)
    // would add a second network while the first may be loading or showing a video.
    if (isStrategySet) {
        Log::Info("Strategy {} came after strategy {} was set: it is ignored for this run", strategyNum,
                  strategy);
        return;
    }
    isStrategySet = true;
    if (strategyNum == 2) {
        gameObject()->AddComponent<applovinManager>();
    } else if (strategyNum == 1) {
        gameObject()->AddComponent<AdmobManager>();
    } else if (strategyNum == 0) {
        Log::Info("Ads are disabled by the remote configuration");
        Rewarded = false;
    }
    strategy = strategyNum;
}

void AdsManager::getReward() {
    adsPaused = true;
    if (strategy == 2) {
        applovinManager* network = applovinManager::Instance;
        if (!network) return;
        network->ShowRewardedAdMax();
        AttachRewardHandler(*network);
    } else if (strategy == 1) {
        RunRewardedAd([self = Ref<AdsManager>(this)] {
            if (self) self->grantReward();
        });
    }
}

bool AdsManager::RunRewardedAd(std::function<void()> rewardCallback) {
    if (!Rewarded || !AdmobManager::Instance) return false;
    const bool shown = AdmobManager::Instance->ShowRewardedAd(std::move(rewardCallback));
    if (shown) Log::Info("Rewarded ad is running");
    return shown;
}

// The second network reports rewards as an event of the network, not of the request. The
// handler is attached once however many requests are made, and detached when the reward
// comes, when the video is closed without one, or when it fails to show: each watched
// video grants exactly once, and an unwatched one leaves nothing behind.
void AdsManager::AttachRewardHandler(applovinManager& manager) {
    AdNetwork* network = manager.network();
    if (!network || rewardListener_) return;
    attachedTo_ = network;
    const Ref<AdsManager> self(this);
    rewardListener_ = network->rewardReceived.AddListener(
        [self](const std::string& unit, const AdReward& reward, const AdInfo& info) {
            if (self) self->OnRewardedAdReceivedRewardEvent(unit, reward, info);
        });
    hiddenListener_ = network->hidden.AddListener([self](const std::string&, const AdInfo&) {
        if (self) self->DetachRewardHandler();
    });
    failedListener_ = network->displayFailed.AddListener([self](const std::string&, AdError) {
        if (self) self->DetachRewardHandler();
    });
}

void AdsManager::DetachRewardHandler() {
    if (!rewardListener_) return;
    // The network goes with its manager; a manager that is gone leaves nothing to detach from.
    if (applovinManager::Instance && applovinManager::Instance->network() == attachedTo_) {
        attachedTo_->rewardReceived.RemoveListener(rewardListener_);
        attachedTo_->hidden.RemoveListener(hiddenListener_);
        attachedTo_->displayFailed.RemoveListener(failedListener_);
    }
    attachedTo_ = nullptr;
    rewardListener_ = hiddenListener_ = failedListener_ = 0;
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    grantReward();
    DetachRewardHandler();
}

void AdsManager::grantReward() {
    Log::Info("Reward granted");
    if (ReviveReward* revive = ReviveReward::Instance) {
        revive->rewardGranted = true;
        revive->Rewarded();
        return;
    }
    // The menu's coin offer, while it is open.
    if (CoinReward* coins = CoinReward::Instance) {
        coins->GrantReward();
        return;
    }
    Log::Info("The reward is dropped: no revive or coin offer is open");
}

// A network that holds a video while rewarded videos are switched off cannot show it:
// no video is offered then.
bool AdsManager::CheckRewardAdAvailable() const {
    if (!Rewarded) return false;
    if (strategy == 2) return applovinManager::Instance && applovinManager::Instance->RewardAdAvailable();
    if (strategy == 1) return AdmobManager::Instance && AdmobManager::Instance->rewardAdAvailable;
    return false;
}

void AdsManager::DumpState(Json& out) const {
    out["isStrategySet"] = isStrategySet;
    out["Android_GoogleAppID"] = MaskSecret(Android_GoogleAppID);
    out["AdmobRewardedUnitId"] = MaskSecret(AdmobRewardedUnitId);
    out["MaxSdkKey"] = MaskSecret(MaxSdkKey);
    out["MaxRewardedAdUnitId"] = MaskSecret(MaxRewardedAdUnitId);
    out["rewardAvailable"] = CheckRewardAdAvailable();
}
