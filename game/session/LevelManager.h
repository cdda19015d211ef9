#pragma once
// Runs one level: the wave banner, the waves one after another with a 2.5-second gap,
// power-up drops every 11 seconds, the ship-changer roll before every wave but the
// first, the play clock, and the level's end.

#include "engine/core/GameObject.h"

#include <vector>

class LevelManager : public engine::Behaviour {
    SL_COMPONENT(LevelManager, engine::Behaviour)
public:
    static LevelManager* instance;

    std::vector<engine::Ref<engine::GameObject>> waves;
    int currentWave = 0;
    bool isLevelHasBoss = false;
    std::vector<engine::Ref<engine::GameObject>> powerUps;
    engine::Ref<engine::GameObject> fighterPlaneChanger;
    int chanceOfPlaneChange = 40;

    static constexpr float kWaveGap = 2.5f;
    static constexpr float kPowerUpInterval = 11.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void waveCompleted();
    engine::Routine startNextWave();
    void InstantiateWaves();
    void FighterPlaneChange();
    engine::Routine PowerUpSpawn();
    // The power-up template index for a draw r in [0, n + 2): the first template takes
    // the two extra values.
    static int PowerUpIndexFor(int r, int count);
    void InstanciateObject(const engine::Ref<engine::GameObject>& obj, const engine::Vector3& pos);
    void UpdateTimeDisplay();
    // "mm:ss" of a play time; hours are not shown.
    static std::string FormatClock(float seconds);

    float elapsedTime() const { return elapsedTime_; }
    void DumpState(engine::Json& out) const override;
    void Validate(engine::DataChecker& check) const override;

private:
    engine::Vector3 DropPosition() const;
    // The level is won once the ship flies after its last wave: a last wave that ends
    // while the ship is lost (its revive on offer, or exploding) waits for the revive,
    // and a ship that is not revived loses the level instead of winning it as well.
    engine::Routine CompleteWhenShipFlies();
    bool waitingForShip_ = false;
    float elapsedTime_ = 0;
    bool isDestroying_ = false;
};
