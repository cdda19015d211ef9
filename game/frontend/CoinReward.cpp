/*
 * Links the rewarded video to the main menu's coin balance: one method requests the video from
 * AdsManager, the other credits the coins, and both give up with a warning when their partner is
 * absent.
 */
#include "frontend/CoinReward.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "frontend/MainMenue.h"
#include "services/AdsManager.h"

using namespace engine;

CoinReward* CoinReward::Instance = nullptr;

SL_REFLECT(CoinReward) {
    t.Method("WatchAdToEarnCoin", &CoinReward::WatchAdToEarnCoin)
        .Method("GrantReward", &CoinReward::GrantReward);
}

void CoinReward::OnEnable() {
    Instance = this;
}

void CoinReward::OnDisable() {
    // The check keeps a newer offer registered if it was enabled before this one was disabled.
    if (Instance == this) Instance = nullptr;
}

void CoinReward::WatchAdToEarnCoin() {
    if (!AdsManager::Instance) {
        Log::Warning("No rewarded videos here: the coin offer cannot play one");
        return;
    }
    AdsManager::Instance->getReward();
}

void CoinReward::GrantReward() {
    MainMenue* menu = MainMenue::instance;
    if (!menu) {
        Log::Warning("Coin reward dropped: the main menu is not there");
        return;
    }
    menu->coins = SaturatingAdd(menu->coins, kCoins);
    // Saves the new balance as well as showing it.
    menu->UpDateCoinText();
    menu->DisableEarnCoinPanel();
    Log::Info("Coins rewarded");
}
