/*
 * Runs a revive offer from the opening of the panel to its outcome. ShowRevivePanel suspends the
 * ship, switches the sound and starts the countdown routine; a timeout, cancelBtn or Rewarded then
 * closes it through HideRevivePanel, which undoes the suspension. clickedForAd and stopCoroutine_
 * are how the button handlers tell the routine that the outcome is no longer its to decide.
 */
#include "session/ReviveReward.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "session/AudioManager.h"
#include "ship/Player.h"

#include <cmath>

using namespace engine;

ReviveReward* ReviveReward::Instance = nullptr;

SL_REFLECT(ReviveReward) {
    t.Instance(&ReviveReward::Instance);
    t.Field("revivePanel", &ReviveReward::revivePanel)
        .Field("countdownText", &ReviveReward::countdownText)
        .Field("clickedForAd", &ReviveReward::clickedForAd)
        .Field("rewardGranted", &ReviveReward::rewardGranted);
    t.Method("ShowAd", &ReviveReward::ShowAd)
        .Method("cancelBtn", &ReviveReward::cancelBtn)
        .Method("Rewarded", &ReviveReward::Rewarded)
        .Method("HideRevivePanel", &ReviveReward::HideRevivePanel);
}

void ReviveReward::OnEnable() {
    Instance = this;
}

void ReviveReward::OnDisable() {
    if (Instance == this) Instance = nullptr;
}

void ReviveReward::Start() {
    if (revivePanel) revivePanel->SetActive(false);
}

void ReviveReward::OnApplicationFocus(bool focused) {
    if (!countdown_.running()) return;
    const double now = Time::realtimeAsDouble();
    // The sign of heldSince_ marks an open hold, so a second loss report in a row keeps the first
    // start time.
    if (!focused && heldSince_ < 0) heldSince_ = now;
    if (focused && heldSince_ >= 0) {
        held_ += now - heldSince_;
        heldSince_ = -1;
    }
}

// Adds the finished holds to the one still open, so elapsed time stands still during a hold.
// Started at 100, focus lost at 102: at 105 the hold is 3 and the elapsed time still 2.
double ReviveReward::HeldSeconds(double now) const {
    return held_ + (heldSince_ >= 0 ? now - heldSince_ : 0);
}

void ReviveReward::SetShipCollider(bool on) {
    if (!Player::instance) return;
    if (auto* c = Player::instance->GetComponent<Collider2D>()) c->SetEnabled(on);
}

void ReviveReward::ShowRevivePanel() {
    if (!revivePanel) return;
    revivePanel->SetActive(true);
    // The ship takes no part in collisions while the offer is up; HideRevivePanel switches the
    // collider on again.
    SetShipCollider(false);
    if (AudioManager::instance) {
        AudioManager::instance->Stop("playBack");
        AudioManager::instance->Play("revivePanel");
    }
    if (Player::instance) Player::instance->isPlayerAlive = false;
    if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(kReviveDuration)));
    // Cleared before the routine starts, because hold time left from an earlier offer would be
    // subtracted from this one and lengthen it.
    held_ = 0;
    heldSince_ = -1;
    countdown_ = StartRoutine(UpdateTextCoroutine());
}

Routine ReviveReward::UpdateTextCoroutine() {
    const double start = Time::realtimeAsDouble();
    for (;;) {
        const double now = Time::realtimeAsDouble();
        const double elapsed = now - start - HeldSeconds(now);
        if (elapsed >= kReviveDuration || stopCoroutine_) {
            // On a plain timeout the routine closes the offer itself; after ShowAd or cancelBtn it
            // just ends, so the outcome is not handled twice.
            if (!clickedForAd && !stopCoroutine_) {
                HideRevivePanel();
                CallPlayerToCheckRevive();
            }
            co_return;
        }
        // Rounding up shows 5 with 4.8 seconds left and 1 with 0.3 left; 0 never appears, since
        // the test above ends the loop first.
        if (countdownText)
            countdownText->SetText(std::to_string(static_cast<int>(std::ceil(kReviveDuration - elapsed))));
        co_await NextFrame();
    }
}

void ReviveReward::HideRevivePanel() {
    if (!revivePanel) return;
    Log::Info("called");
    revivePanel->SetActive(false);
    if (AudioManager::instance) {
        AudioManager::instance->PlayBackgroundSound();
        AudioManager::instance->Stop("revivePanel");
    }
    SetShipCollider(true);
    if (Player::instance) Player::instance->isPlayerAlive = true;
}

void ReviveReward::CallPlayerToCheckRevive() {
    if (!Player::instance) return;
    // The flag is cleared first, so CheckForRevive already sees that no revive is left.
    Player::instance->canBeRevived = false;
    Player::instance->CheckForRevive();
}

void ReviveReward::ShowAd() {
    if (AdsManager::Instance) AdsManager::Instance->getReward();
    clickedForAd = true;
}

void ReviveReward::cancelBtn() {
    clickedForAd = true;
    stopCoroutine_ = true;
    HideRevivePanel();
    CallPlayerToCheckRevive();
}

void ReviveReward::Rewarded() {
    Log::Info("revive reward");
    clickedForAd = true;
    stopCoroutine_ = true;
    HideRevivePanel();
    Player* p = Player::instance;
    if (!p) return;
    p->canBeRevived = false;
    // Without rewardGranted this goes the way of a cancelled offer; with it the ship gets health
    // and a shield and is moved to the fixed revive point.
    if (!rewardGranted) {
        p->CheckForRevive();
        return;
    }
    p->IncreaseHealth();
    p->CreateShield();
    p->transform()->SetPosition({kReviveX, kReviveY, 0});
}
