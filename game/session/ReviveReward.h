#pragma once
// The revive offer: when the ship is lost and a revive is still possible, a panel counts
// down 5 seconds of real time; watching a rewarded video to the end brings the ship back.

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class ReviveReward : public engine::Behaviour {
    SL_COMPONENT(ReviveReward, engine::Behaviour)
public:
    static ReviveReward* Instance;

    engine::Ref<engine::GameObject> revivePanel;
    engine::Ref<engine::Text> countdownText;
    bool clickedForAd = false;
    bool rewardGranted = false;

    static constexpr float kReviveDuration = 5.f;
    static constexpr float kReviveX = 0.f, kReviveY = -6.86f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowRevivePanel();
    void HideRevivePanel();
    engine::Routine UpdateTextCoroutine();
    void CallPlayerToCheckRevive();
    void ShowAd();
    void cancelBtn();
    void Rewarded();

    bool countdownRunning() const { return countdown_.running(); }

private:
    void SetShipCollider(bool on);
    bool stopCoroutine_ = false;
    engine::RoutineHandle countdown_;
};
