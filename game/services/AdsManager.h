#pragma once
// The only entry to rewarded videos. This build has no advertising network: the video
// is always ready, and "watching" it shows a short full-screen overlay, after which
// the reward is granted. The revive flow runs exactly as it would with a real network.

#include "engine/core/GameObject.h"

class AdsManager : public engine::Behaviour {
    SL_COMPONENT(AdsManager, engine::Behaviour)
public:
    static AdsManager* Instance;

    // True while a rewarded video is being shown; consumed by the next focus change.
    bool adsPaused = false;
    // The "video": shown while it plays.
    engine::Ref<engine::GameObject> videoOverlay;
    float videoSeconds = 2.f;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    bool CheckRewardAdAvailable() const { return true; }
    // Shows the video; when it ends the reward goes to the revive offer, or else to the
    // menu's coin offer while it is open.
    void getReward();

    bool videoPlaying() const { return playing_.running(); }

private:
    engine::Routine PlayVideo();
    engine::RoutineHandle playing_;
};
