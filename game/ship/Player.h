/*
 * Declares the component that the ship's guns and controls consult through the static instance
 * pointer, which is null before Awake and after the ship is destroyed. Other code acts on the ship
 * through the public methods, while the timed shield and explosion sequences are private routines
 * that those methods start.
 */
#pragma once
// The ship's state: health, shield, engine damage, rams, loss and revive hook, the
// explosion into game over, and the exit flight at level complete.

#include "engine/core/GameObject.h"

namespace engine {
class TweenAnimation;
}

class Player : public engine::Behaviour {
    SL_COMPONENT(Player, engine::Behaviour)
public:
    static Player* instance;

    float playerHealth = 3;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::TweenAnimation> shieldBlinkAnimation;
    engine::Ref<engine::GameObject> leftEngineHurt, rightEngineHurt, engineFx;
    engine::Ref<engine::GameObject> demageParticle, destroyParticle;
    // Used as a flag: when set, losing the ship loads scene 1 instead of calling GameOver.
    engine::Ref<engine::GameObject> tutorialMode;
    bool isPlayerAlive = false;
    bool canBeRevived = true;

    static constexpr float kMaxHealth = 3.f;
    static constexpr float kShieldTime = 10.f;
    // Counted from the start of the shield, so the blinking fills the last 3 of its 10 seconds.
    static constexpr float kShieldBlinkAt = 7.f;
    static constexpr float kExplosionTime = 2.f;
    static constexpr float kExitSpeed = 6.f;
    static constexpr float kExitHeight = 12.f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void demageHealth(float demagePower);
    void CheckForRevive();
    void IncreaseHealth();
    void playerEngineHurtEnimation();
    void CreateShield();
    void destroy();
    void DeActivePlayer();
    engine::Routine OnLevelComplete();

    bool isShielded() const { return isShielded_; }
    void DumpState(engine::Json& out) const override;

private:
    engine::Routine ShieldRoutine();
    engine::Routine ShieldBlink();
    engine::Routine isAnimatinCompleted();
    void SetColliderEnabled(bool on);
    bool isShielded_ = false;
};
