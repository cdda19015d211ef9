/*
 * Keeps a rewarded video ready and shows it on request. Awake copies the ad unit id from the
 * AdsManager on the same object, Start creates the network, and the network's initialisation
 * callback begins the first load. A successful load fills rewardedAd_, which ShowRewardedAd needs;
 * earning the reward, closing the video or failing to open it starts another load.
 */
#include "services/AdmobManager.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "services/AdsManager.h"

using namespace engine;

AdmobManager* AdmobManager::Instance = nullptr;

SL_REFLECT(AdmobManager) {
    t.Field("rewardAdAvailable", &AdmobManager::rewardAdAvailable);
    t.Method("LoadRewardedAd", &AdmobManager::LoadRewardedAd);
}

void AdmobManager::Awake() {
    if (Instance && Instance != this) {
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Copied once: a later change to the id in AdsManager does not reach this manager.
    if (const AdsManager* ads = GetComponent<AdsManager>()) adUnitId_ = ads->AdmobRewardedUnitId;
}

void AdmobManager::Start() {
    // A duplicate gets no network, which also makes LoadRewardedAd return at once for it.
    if (duplicate_) return;
    const AdsManager* ads = GetComponent<AdsManager>();
    network_ = CreateAdNetwork("admob");
    network_->Initialize(ads ? ads->Android_GoogleAppID : std::string(), [this] {
        Log::Info("Admob is initialised");
        LoadRewardedAd();
    });
}

void AdmobManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdmobManager::LoadRewardedAd() {
    if (!network_) return;
    rewardedAd_.reset();
    Log::Info("Loading the rewarded ad.");
    network_->Load(adUnitId_, [this](const AdLoadResult& result) {
        if (!result.loaded) {
            Log::Error("Rewarded ad failed to load an ad with error : {}", AdErrorName(result.error));
            rewardAdAvailable = false;
            return;
        }
        Log::Info("Rewarded ad loaded with response : {}", result.info.response);
        rewardedAd_ = RewardedVideo{result.info.adUnitId, result.info.response, {}};
        rewardAdAvailable = true;
    });
}

// Tests the held video rather than rewardAdAvailable, since that flag can still be true during a
// reload. True means the showing was handed to the network, not that a reward was earned; on false
// the callback is dropped uncalled.
bool AdmobManager::ShowRewardedAd(std::function<void()> rewardCallback) {
    if (!rewardedAd_ || !network_) {
        Analytics::LogEvent("Admob_Rewarded_failed");
        return false;
    }
    RewardedVideo& video = *rewardedAd_;
    video.handlers.earnedReward = [this, rewardCallback = std::move(rewardCallback)](const AdReward&) {
        rewardedAd_.reset();
        LoadRewardedAd();
        if (rewardCallback) rewardCallback();
        Analytics::LogEvent("Admob_Rewarded_success");
    };
    // The closing and failure handlers have to be in place before Show receives the set.
    RegisterReloadHandler(video);
    network_->Show(video.adUnitId, video.handlers);
    return true;
}

void AdmobManager::RegisterReloadHandler(RewardedVideo& video) {
    video.handlers.closed = [this] {
        Log::Info("Rewarded Ad full screen content closed.");
        LoadRewardedAd();
    };
    video.handlers.failedToOpen = [this](AdError error) {
        Log::Error("Rewarded ad failed to open full screen content with error : {}", AdErrorName(error));
        LoadRewardedAd();
    };
}

void AdmobManager::DumpState(Json& out) const {
    out["holdsVideo"] = rewardedAd_.has_value();
    out["adUnitId"] = MaskSecret(adUnitId_);
}
