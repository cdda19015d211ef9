#pragma once
// The revive offer: when the ship is lost and a revive is still possible, a panel counts
// down 5 seconds of real time; watching a rewarded video to the end brings the ship back.
// The countdown holds while the application is out of focus, so the player who comes
// back finds the offer with the time that was left.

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
    void OnApplicationFocus(bool focused) override;

    void ShowRevivePanel();
    void HideRevivePanel();
    engine::Routine UpdateTextCoroutine();
    void CallPlayerToCheckRevive();
    void ShowAd();
    void cancelBtn();
    void Rewarded();

    bool countdownRunning() const { return countdown_.running(); }
    // The panel is up: the offer is being made.
    bool offerOpen() const { return revivePanel && revivePanel->activeSelf(); }

private:
    void SetShipCollider(bool on);
    // Real seconds the countdown has been held for focus losses, up to `now`.
    double HeldSeconds(double now) const;
    bool stopCoroutine_ = false;
    double held_ = 0;
    double heldSince_ = -1;  // when the current hold began; negative when not held
    engine::RoutineHandle countdown_;
};
