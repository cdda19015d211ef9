/*
 * Steps a level through its waves. Start calls waveCompleted once to set off the first wave; after
 * that each report of a finished wave calls it again, and it launches startNextWave, which waits
 * out the gap, instantiates the wave at currentWave and advances the index. currentWave thus names
 * the next wave, and once it reaches waves.size() the following report ends the level through
 * GameManager. Power-up drops run beside this in a routine of their own.
 */
#include "session/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "session/GameManager.h"
#include "session/UiManager.h"
#include "session/WaveController.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

LevelManager* LevelManager::instance = nullptr;

SL_REFLECT(LevelManager) {
    t.Field("waves", &LevelManager::waves)
        .Field("currentWave", &LevelManager::currentWave)
        .Field("isLevelHasBoss", &LevelManager::isLevelHasBoss)
        .Field("powerUps", &LevelManager::powerUps)
        .Field("fighterPlaneChanger", &LevelManager::fighterPlaneChanger)
        .Field("chanceOfPlaneChange", &LevelManager::chanceOfPlaneChange);
    t.Method("waveCompleted", &LevelManager::waveCompleted)
        .Method("FighterPlaneChange", &LevelManager::FighterPlaneChange);
}

void LevelManager::Awake() {
    instance = this;
}

void LevelManager::Start() {
    StartRoutine(PowerUpSpawn());
    elapsedTime_ = 0;
    waveCompleted();
    if (GameManager::instance) StartRoutine(GameManager::instance->ShowBoosterBtn());
}

void LevelManager::OnDestroy() {
    // Stops waveCompleted for callers that still hold a pointer to this object.
    isDestroying_ = true;
    // Reports that arrive after this (waves torn down with the scene) find no level.
    if (instance == this) instance = nullptr;
}

void LevelManager::Update() {
    // The clock stands still while the ship is lost and also during a pause, as PauseGame clears
    // isPlayerAlive.
    if (!Player::instance || !Player::instance->isPlayerAlive) return;
    elapsedTime_ += Time::deltaTime();
    UpdateTimeDisplay();
}

void LevelManager::waveCompleted() {
    if (isDestroying_) return;
    // With 3 waves, the report of the second finds currentWave at 2 and goes on; that of the third
    // finds 3, and the level is over.
    const bool lastWaveOver = currentWave >= static_cast<int>(waves.size());
    if (lastWaveOver && !(Player::instance && Player::instance->isPlayerAlive)) {
        // A second report must not start another waiter, or each of them would go on to complete
        // the level.
        if (!waitingForShip_) StartRoutine(CompleteWhenShipFlies());
        return;
    }
    if (UiManager::Instance) UiManager::Instance->WaveDialouge(currentWave, isLevelHasBoss);
    StartRoutine(startNextWave());
}

Routine LevelManager::CompleteWhenShipFlies() {
    waitingForShip_ = true;
    while (!(Player::instance && Player::instance->isPlayerAlive)) co_await NextFrame();
    waitingForShip_ = false;
    waveCompleted();
}

Routine LevelManager::startNextWave() {
    co_await WaitForSeconds(kWaveGap);
    if (UiManager::Instance && UiManager::Instance->wavePanel)
        UiManager::Instance->wavePanel->SetActive(false);
    if (currentWave < static_cast<int>(waves.size())) {
        // Rolled before InstantiateWaves, which raises currentWave; after it, 0 would no longer
        // mark the first wave.
        if (currentWave > 0) FighterPlaneChange();
        InstantiateWaves();
        co_return;
    }
    if (GameManager::instance) GameManager::instance->LevelCompleted();
    if (Player::instance) Player::instance->DeActivePlayer();
}

void LevelManager::InstantiateWaves() {
    // The index is not checked here: startNextWave has made sure that currentWave is in range, and
    // another caller must do the same.
    const Ref<GameObject> wave = waves[currentWave];
    if (wave)
        Instantiate(wave.get(), Vector3(0, 0, 0), IdentityQuaternion());
    else
        Log::Error("Wave {} of the level has no template", currentWave + 1);
    currentWave += 1;
}

Vector3 LevelManager::DropPosition() const {
    const ScreenBorders& b =
        PlayerController::instance ? PlayerController::instance->borders : ScreenBorders{};
    return {Random::Range(b.minX, b.maxX), b.maxY + 5.f, 0.f};
}

void LevelManager::FighterPlaneChange() {
    // A percentage: the default 40 passes draws below 0.4.
    if (Random::value() < static_cast<float>(chanceOfPlaneChange) / 100.f)
        InstanciateObject(fighterPlaneChanger, DropPosition());
}

int LevelManager::PowerUpIndexFor(int r, int count) {
    // With 4 templates r runs from 0 to 5; 0, 4 and 5 all give template 0, so it takes half of the
    // draws and each other template one sixth.
    return r >= count ? 0 : r;
}

Routine LevelManager::PowerUpSpawn() {
    for (;;) {
        co_await WaitForSeconds(kPowerUpInterval);
        const int n = static_cast<int>(powerUps.size());
        // PowerUpIndexFor would answer 0 for an empty list, an element that does not exist, so the
        // routine waits another interval instead.
        if (n == 0) continue;
        // The template is drawn before its column; as two arguments of one call their
        // order would be left to the compiler.
        const int index = PowerUpIndexFor(Random::Range(0, n + 2), n);
        InstanciateObject(powerUps[index], DropPosition());
    }
}

void LevelManager::InstanciateObject(const Ref<GameObject>& obj, const Vector3& pos) {
    if (!obj) return;
    Instantiate(obj.get(), pos, IdentityQuaternion());
}

std::string LevelManager::FormatClock(float seconds) {
    // Rounded to milliseconds, then cut to whole seconds: 59.9996 s becomes 60000 ms and shows
    // 01:00, while 59.4 s shows 00:59. Minutes wrap at 60, so 3725 s shows 02:05.
    const auto ms = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    const int64_t totalSeconds = ms / 1000;
    return fmt::format("{:02}:{:02}", (totalSeconds / 60) % 60, totalSeconds % 60);
}

void LevelManager::UpdateTimeDisplay() {
    if (UiManager::Instance && UiManager::Instance->timeTxt)
        UiManager::Instance->timeTxt->SetText(FormatClock(elapsedTime_));
}

void LevelManager::DumpState(Json& out) const {
    out["elapsedTime"] = elapsedTime_;
    out["clock"] = FormatClock(elapsedTime_);
}

void LevelManager::Validate(DataChecker& check) const {
    if (waves.empty()) check.Error("a level needs at least one wave template in \"waves\"");
    for (size_t i = 0; i < waves.size(); ++i) {
        GameObject* w = waves[i].get();
        if (!w) {
            check.Error("wave " + std::to_string(i + 1) + " has no template");
            continue;
        }
        if (!WaveController::HasEndReporter(w))
            check.Warning(
                "wave " + std::to_string(i + 1) + " ('" + w->name() +
                "') has no end reporter (WaveController, AstroidSpawner or DoTweenPath on its root): "
                "the level would wait in it for ever");
    }
    for (size_t i = 0; i < powerUps.size(); ++i)
        if (!powerUps[i]) check.Error("power-up " + std::to_string(i + 1) + " has no template");
}
