/*
 * Runs rewarded ads on the "applovin" network as a cycle. Start creates and initialises the
 * network; its callback leads to InitializeRewardedAds, which attaches the event handlers and
 * requests the first load. From then on events drive it: a failed load schedules another after a
 * growing delay, while a failed display or a dismissed video loads the next at once. Awake must
 * come before Start, because it copies the key and ad unit id from the AdsManager on the same
 * object.
 */
#include "services/applovinManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

applovinManager* applovinManager::Instance = nullptr;

SL_REFLECT(applovinManager) {
    t.Method("LoadRewardedAd", &applovinManager::LoadRewardedAd)
        .Method("ShowRewardedAdMax", &applovinManager::ShowRewardedAdMax);
}

float applovinManager::RetryDelay(int failures) {
    return std::pow(2.f, static_cast<float>(std::min(6, failures)));
}

void applovinManager::Awake() {
    if (Instance && Instance != this) {
        // Start checks this flag, so a surplus copy creates no network even if its Start still
        // runs before it is destroyed.
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Instance = this;
    if (const AdsManager* ads = GetComponent<AdsManager>()) {
        MaxSdkKey = ads->MaxSdkKey;
        RewardedAdUnitId = ads->MaxRewardedAdUnitId;
    }
}

void applovinManager::Start() {
    if (duplicate_) return;
    DontDestroyOnLoad(gameObject());
    network_ = CreateAdNetwork("applovin");
    network_->Initialize(MaxSdkKey, [this] {
        Log::Info("AppLovin SDK is initialised");
        // Without an AdsManager on this object, or with its Rewarded switched off, this callback
        // attaches no handlers and requests no load.
        const AdsManager* ads = GetComponent<AdsManager>();
        if (ads && ads->Rewarded) InitializeRewardedAds();
    });
}

void applovinManager::OnDestroy() {
    // A duplicate being destroyed must leave the surviving manager registered.
    if (Instance == this) Instance = nullptr;
}

void applovinManager::InitializeRewardedAds() {
    if (!network_) return;
    // Attached once only: a second set of listeners would run each handler twice per event and so
    // double the loads and retries. The load below is requested on every call.
    if (!handlersAttached_) {
        handlersAttached_ = true;
        network_->loaded.AddListener(
            [this](const std::string& u, const AdInfo& i) { OnRewardedAdLoadedEvent(u, i); });
        network_->loadFailed.AddListener(
            [this](const std::string& u, AdError e) { OnRewardedAdFailedEvent(u, e); });
        network_->displayFailed.AddListener(
            [this](const std::string& u, AdError e) { OnRewardedAdFailedToDisplayEvent(u, e); });
        network_->displayed.AddListener(
            [this](const std::string& u, const AdInfo& i) { OnRewardedAdDisplayedEvent(u, i); });
        network_->clicked.AddListener(
            [this](const std::string& u, const AdInfo& i) { OnRewardedAdClickedEvent(u, i); });
        network_->hidden.AddListener(
            [this](const std::string& u, const AdInfo& i) { OnRewardedAdDismissedEvent(u, i); });
        network_->rewardReceived.AddListener(
            [this](const std::string& u, const AdReward& r, const AdInfo& i) {
                OnRewardedAdReceivedRewardEvent(u, r, i);
            });
        network_->revenuePaid.AddListener(
            [this](const std::string& u, const AdInfo& i) { OnRewardedAdRevenuePaidEvent(u, i); });
    }
    LoadRewardedAd();
}

void applovinManager::LoadRewardedAd() {
    if (network_) network_->Load(RewardedAdUnitId);
}

void applovinManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void applovinManager::OnRewardedAdFailedEvent(const std::string&, AdError error) {
    // Counted before the delay is computed: the third failure in a row gives RetryDelay(3) = 8 s.
    rewardedRetryAttempt += 1;
    const float delay = RetryDelay(rewardedRetryAttempt);
    Log::Info("Rewarded ad failed to load with error code: {}", AdErrorName(error));
    Invoke(
        "LoadRewardedAd", [this] { LoadRewardedAd(); }, delay);
}

void applovinManager::OnRewardedAdFailedToDisplayEvent(const std::string&, AdError error) {
    Log::Info("Rewarded ad failed to display with error code: {}", AdErrorName(error));
    LoadRewardedAd();
}

void applovinManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad displayed");
}

void applovinManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad clicked");
}

void applovinManager::OnRewardedAdDismissedEvent(const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad dismissed");
    // The video just shown is used up, so the next one is requested right away.
    LoadRewardedAd();
}

void applovinManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    // Only logs; no reward is granted in this handler.
    Log::Info("Rewarded ad received reward");
}

void applovinManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    Log::Info("Rewarded ad revenue paid");
}

void applovinManager::ShowRewardedAdMax() {
    if (RewardAdAvailable()) {
        network_->Show(RewardedAdUnitId);
        // Logged once Show has been called, whatever the display and reward events report.
        Analytics::LogEvent("Applovin_Rewarded_success");
        return;
    }
    Log::Info("Rewarded ad is not ready yet");
    Analytics::LogEvent("Applovin_Rewarded_failed");
}

bool applovinManager::RewardAdAvailable() const {
    // Also false before Start has created the network, which lets ShowRewardedAdMax use network_
    // without a check of its own.
    return network_ && network_->IsReady(RewardedAdUnitId);
}

void applovinManager::DumpState(Json& out) const {
    out["rewardedRetryAttempt"] = rewardedRetryAttempt;
    out["RewardedAdUnitId"] = MaskSecret(RewardedAdUnitId);
    out["rewardAvailable"] = RewardAdAvailable();
}
