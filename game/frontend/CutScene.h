#pragma once
// The first-play tutorial of the gameplay scene: timed instruction texts teach moving
// and shooting against two small waves, then the scene reloads as a normal level. It
// runs while "FirstTimeGame" is not "no" (no level starts meanwhile) and stores "no" at
// its end; afterwards it removes itself as the scene loads.
//
// Steps: greeting (3 s) -> moving (4 s, movement on) -> shooting (5 s, wave 1 active,
// firing on) -> wave 1 gone -> power text (5 s, wave 2 active) -> wave 2 gone -> finish
// text (3 s) -> reload.

#include "engine/core/GameObject.h"

class CutScene : public engine::Behaviour {
    SL_COMPONENT(CutScene, engine::Behaviour)
public:
    static constexpr float kGreetingSeconds = 3.f;
    static constexpr float kDragSeconds = 4.f;
    static constexpr float kShootSeconds = 5.f;
    static constexpr float kPowerSeconds = 5.f;
    static constexpr float kFinishSeconds = 3.f;

    engine::Ref<engine::GameObject> hiText, dragText, dragFinger, shootText, powerText, finishTxt;
    engine::Ref<engine::GameObject> enemyWave1, enemyWave2;
    int textShown = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Routine ShowText(int time, engine::Ref<engine::GameObject> obj);
    void showNextText();

    void Validate(engine::DataChecker& check) const override;

private:
    void ShowFor(float seconds, const engine::Ref<engine::GameObject>& obj);
    static void EnableShip(bool movement, bool firing);

    bool finishShown_ = false;
    bool done_ = false;
};
