#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "frontend/CoinReward.h"
#include "session/ReviveReward.h"

using namespace engine;

AdsManager* AdsManager::Instance = nullptr;

SL_REFLECT(AdsManager) {
    t.Field("adsPaused", &AdsManager::adsPaused)
        .Field("videoOverlay", &AdsManager::videoOverlay)
        .Field("videoSeconds", &AdsManager::videoSeconds);
    t.Method("getReward", &AdsManager::getReward);
}

void AdsManager::Awake() { Instance = this; }

void AdsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdsManager::Start() {
    if (videoOverlay) videoOverlay->SetActive(false);
}

void AdsManager::getReward() {
    if (playing_.running()) return;
    adsPaused = true;
    playing_ = StartRoutine(PlayVideo());
}

Routine AdsManager::PlayVideo() {
    Log::Info("Rewarded video started");
    if (videoOverlay) videoOverlay->SetActive(true);
    co_await WaitForSecondsRealtime(videoSeconds);
    if (videoOverlay) videoOverlay->SetActive(false);
    Log::Info("Rewarded video finished: reward granted");
    if (ReviveReward* r = ReviveReward::Instance) {
        r->rewardGranted = true;
        r->Rewarded();
        co_return;
    }
    // The menu's coin offer, while it is open; otherwise the reward is dropped.
    if (CoinReward* c = CoinReward::Instance) {
        c->GrantReward();
        co_return;
    }
    Log::Info("Reward dropped: no revive pending and no coin offer open");
}
