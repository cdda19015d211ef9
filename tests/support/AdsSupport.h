#pragma once
// The rewarded videos of the real data in a GameWorld: whether the video screen is up,
// waiting for a video to be ready, watching one.

#include "support/GameWorld.h"

#include "engine/core/World.h"
#include "services/AdsManager.h"
#include "services/RewardedVideoOverlay.h"

namespace test {

inline RewardedVideoOverlay* VideoScreen() {
    return engine::FindObjectOfType<RewardedVideoOverlay>();
}

inline bool VideoShowing() {
    RewardedVideoOverlay* screen = VideoScreen();
    return screen && screen->showing() && screen->panel && screen->panel->activeInHierarchy();
}

// Steps until a rewarded video is ready (the strategy chosen, the network started and a
// video loaded); false if none is within `seconds`.
inline bool WaitForRewardedVideo(GameWorld& gw, float seconds = 5) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        if (AdsManager::Instance && AdsManager::Instance->CheckRewardAdAvailable()) return true;
        gw.Step();
    }
    return AdsManager::Instance && AdsManager::Instance->CheckRewardAdAvailable();
}

}  // namespace test
