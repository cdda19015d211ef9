/*
 * Holds the ship's life: its health, its shield, the revive offer and the explosion that ends the
 * run. Bullets come in through demageHealth and cost health, while touching an enemy or a rock
 * skips health and goes to CheckForRevive. From there either the revive panel opens or destroy
 * starts the routine that hides the ship, waits, and then ends the game or, in the tutorial, loads
 * a scene. The controls and the guns read isPlayerAlive, so clearing it stops steering and firing.
 */
#include "ship/Player.h"

#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "frontend/SceneLoader.h"
#include "services/AdsManager.h"
#include "session/AudioManager.h"
#include "session/GameManager.h"
#include "session/ReviveReward.h"
#include "session/SceneSwitches.h"
#include "session/UiManager.h"
#include "ship/FighterJet.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

using namespace engine;

Player* Player::instance = nullptr;

SL_REFLECT(Player) {
    t.Field("playerHealth", &Player::playerHealth)
        .Field("shield", &Player::shield)
        .Field("shieldBlinkAnimation", &Player::shieldBlinkAnimation)
        .Field("leftEngineHurt", &Player::leftEngineHurt)
        .Field("rightEngineHurt", &Player::rightEngineHurt)
        .Field("engineFx", &Player::engineFx)
        .Field("demageParticle", &Player::demageParticle)
        .Field("destroyParticle", &Player::destroyParticle)
        .Field("tutorialMode", &Player::tutorialMode)
        .Field("isPlayerAlive", &Player::isPlayerAlive)
        .Field("canBeRevived", &Player::canBeRevived);
    t.Method("CreateShield", &Player::CreateShield)
        .Method("IncreaseHealth", &Player::IncreaseHealth)
        .Method("DeActivePlayer", &Player::DeActivePlayer);
}

void Player::Awake() {
    instance = this;
}

void Player::OnDestroy() {
    // The test keeps a ship that is destroyed late from clearing the pointer a newer ship has
    // already set in Awake.
    if (instance == this) instance = nullptr;
}

void Player::Start() {
    SetActive(shield, false);
    isPlayerAlive = true;
}

void Player::SetColliderEnabled(bool on) {
    if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(on);
}

void Player::demageHealth(float demagePower) {
    if (isShielded_ || !isPlayerAlive) return;
    playerHealth -= demagePower;
    playerEngineHurtEnimation();
    // Zero health still flies: from 1, a hit of 1 leaves 0 and the ship goes on, and the next such
    // hit gives -1 and ends it.
    if (playerHealth < 0) {
        CheckForRevive();
        return;
    }
    if (UiManager::Instance) UiManager::Instance->UpdateLives(playerHealth);
    PlaySound("playerHurt");
    if (demageParticle)
        Instantiate(demageParticle.get(), transform()->position() + Vector3(0, 1, 0), IdentityQuaternion());
}

void Player::playerEngineHurtEnimation() {
    // At health 3 neither engine shows damage, at 2 the left one does, at 1 or less both do.
    // Healing calls this too, so the effects are switched off again on the way up.
    if (playerHealth <= 2) {
        SetActive(leftEngineHurt, true);
        SetActive(rightEngineHurt, playerHealth <= 1);
    } else {
        SetActive(leftEngineHurt, false);
        SetActive(rightEngineHurt, false);
    }
}

void Player::IncreaseHealth() {
    if (playerHealth >= kMaxHealth) return;
    playerHealth += 1;
    playerEngineHurtEnimation();
    if (UiManager::Instance) UiManager::Instance->UpdateLives(playerHealth);
}

void Player::OnTriggerEnter2D(Collider2D& other) {
    GameObject* go = other.gameObject();
    const bool enemy = go->CompareTag("Enemy");
    if (!enemy && !go->CompareTag("Astroid")) return;
    // The shield is spent on one collision. It takes the rock or enemy with it, but a boss stays.
    if (isShielded_) {
        isShielded_ = false;
        SetActive(shield, false);
        const Enemy* e = enemy ? go->GetComponent<Enemy>() : nullptr;
        if (!(e && e->isBoss)) Destroy(go);
        return;
    }
    CheckForRevive();
}

void Player::CheckForRevive() {
    // The offer needs all of these at once; if one fails the ship explodes straight away. On the
    // revive path isPlayerAlive is not touched here.
    if (canBeRevived && AdsManager::Instance && AdsManager::Instance->CheckRewardAdAvailable() &&
        ReviveReward::Instance) {
        ReviveReward::Instance->ShowRevivePanel();
        return;
    }
    destroy();
}

void Player::destroy() {
    // Cleared before the explosion starts, so a bullet that lands during it returns early from
    // demageHealth.
    isPlayerAlive = false;
    PlaySound("playerDestroye");
    if (destroyParticle) Instantiate(destroyParticle.get(), transform()->position(), IdentityQuaternion());
    StartRoutine(isAnimatinCompleted());
}

Routine Player::isAnimatinCompleted() {
    // The model, engine effects and collider go first, so the ship looks gone and takes no more
    // contacts while the object itself stays until the wait is over.
    if (PlayerFiring::instance && PlayerFiring::instance->currentJet)
        PlayerFiring::instance->currentJet->SetActive(false);
    SetColliderEnabled(false);
    SetActive(leftEngineHurt, false);
    SetActive(rightEngineHurt, false);
    SetActive(engineFx, false);
    co_await WaitForSeconds(kExplosionTime);
    if (tutorialMode) {
        SceneLoader* loader =
            UiManager::Instance ? UiManager::Instance->GetComponent<SceneLoader>() : nullptr;
        if (loader)
            loader->LoadScene(1);
        else
            SceneManager::LoadScene(1);
        // The tutorial leaves through the scene load and does not reach GameOver.
        co_return;
    }
    Destroy(gameObject());
    if (GameManager::instance) GameManager::instance->GameOver();
}

void Player::CreateShield() {
    // A call on a Player other than the live one is handed to the live one, whose shield is then
    // raised.
    if (instance && instance != this) return instance->CreateShield();
    StartRoutine(ShieldRoutine());
}

Routine Player::ShieldBlink() {
    co_await WaitForSeconds(kShieldBlinkAt);
    if (shieldBlinkAnimation) shieldBlinkAnimation->SetEnabled(true);
}

Routine Player::ShieldRoutine() {
    SetActive(shield, true);
    isShielded_ = true;
    // Runs beside this routine, so the blink begins kShieldBlinkAt seconds into the shield while
    // the wait below still counts the full kShieldTime.
    StartRoutine(ShieldBlink());
    co_await WaitForSeconds(kShieldTime);
    isShielded_ = false;
    SetActive(shield, false);
    if (shieldBlinkAnimation) shieldBlinkAnimation->SetEnabled(false);
}

void Player::DeActivePlayer() {
    isPlayerAlive = false;
}

Routine Player::OnLevelComplete() {
    // Runs as a routine of the HUD, which may outlive the ship.
    Ref<Player> self(this);
    if (auto* f = GetComponent<PlayerFiring>()) f->SetEnabled(false);
    // The controls must be off before the climb: in drag control they clamp the ship every frame
    // and would hold it at borders.maxY.
    if (auto* c = GetComponent<PlayerController>()) c->SetEnabled(false);
    SetColliderEnabled(false);
    // The reference is tested again after each frame's wait, because the ship may have been
    // destroyed in between.
    while (self && self->transform()->position().y < kExitHeight) {
        Transform* t = self->transform();
        t->SetPosition(t->position() + t->up() * (kExitSpeed * Time::deltaTime()));
        co_await NextFrame();
    }
}

void Player::DumpState(Json& out) const {
    out["isShielded"] = isShielded_;
}
