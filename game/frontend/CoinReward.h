#pragma once
// The watch-a-video-for-coins offer (the main menu's earn-coin panel): the player asks
// for a rewarded video, and a video watched to the end adds 100 coins and closes the
// offer. `Instance` is set only while the offer is shown, so a reward reaches it only
// then.

#include "engine/core/GameObject.h"

class CoinReward : public engine::Behaviour {
    SL_COMPONENT(CoinReward, engine::Behaviour)
public:
    static CoinReward* Instance;
    static constexpr int kCoins = 100;

    void OnEnable() override;
    void OnDisable() override;

    void WatchAdToEarnCoin();
    void GrantReward();
};
