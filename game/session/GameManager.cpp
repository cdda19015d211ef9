/*
 * Starts a level by instantiating its template and moves the scene between play, pause, game over
 * and level complete. Start leads through StartLevel to LoadLevel. LevelCompleted advances
 * currentLevel and saves progress; StartNextLevel hands that index to PersistentData and reloads
 * the scene, where StartLevel reads it back. A pause is shared state: PauseGame sets the time
 * scale to 0 and clears the Player's isPlayerAlive, which LevelManager reads too, so each way out
 * of a pause has to set the time scale back to 1.
 */
#include "session/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/PersistentCanvas.h"
#include "frontend/SceneLoader.h"
#include "services/AdsManager.h"
#include "session/AudioManager.h"
#include "session/PersistentData.h"
#include "session/ReviveReward.h"
#include "session/SceneSwitches.h"
#include "session/UiManager.h"
#include "ship/Player.h"

#include <fmt/format.h>

using namespace engine;

GameManager* GameManager::instance = nullptr;

SL_REFLECT(GameManager) {
    t.Instance(&GameManager::instance);
    t.Field("levels", &GameManager::levels)
        .Field("currentLevel", &GameManager::currentLevel)
        .Field("isInTutorialMode", &GameManager::isInTutorialMode);
    t.Method("StartLevel", &GameManager::StartLevel)
        .Method("LoadLevel", &GameManager::LoadLevel)
        .Method("PauseGame", &GameManager::PauseGame)
        .Method("ResumeGame", &GameManager::ResumeGame)
        .Method("ReloadScene", &GameManager::ReloadScene)
        .Method("GameOver", &GameManager::GameOver)
        .Method("LevelCompleted", &GameManager::LevelCompleted)
        .Method("StartNextLevel", &GameManager::StartNextLevel)
        .Method("LoadScene", &GameManager::LoadScene)
        .Method("setSpecificPanel", &GameManager::setSpecificPanel);
}

void GameManager::Awake() {
    instance = this;
    highestSavedLevel = Prefs::GetInt("highestSavedLevel", 0);
}

void GameManager::OnDestroy() {
    // A newer GameManager may already have registered itself in Awake; clearing only its own entry
    // keeps that one reachable.
    if (instance == this) instance = nullptr;
}

void GameManager::Start() {
    // In tutorial mode no level starts until StartLevel or LoadLevel is called from elsewhere.
    if (!isInTutorialMode) StartLevel();
}

void GameManager::StartLevel() {
    if (AudioManager::instance) AudioManager::instance->PlayBackgroundSound();
    customSelectedLevel = PersistentData::instance ? PersistentData::instance->customSelectedLevel : -1;
    // -1 stands for no choice, also when there is no PersistentData, and falls back to the
    // furthest level reached.
    const int requested = customSelectedLevel == -1 ? highestSavedLevel : customSelectedLevel;
    LoadLevel(requested);
    Analytics::LogEvent(fmt::format("Level_Started_{}", requested));
    Prefs::SetString("NotFirstTime", "true");
    Prefs::Save();
}

void GameManager::LoadLevel(int level) {
    if (levels.empty()) {
        Log::Error("GameManager has no level templates");
        return;
    }
    const int n = static_cast<int>(levels.size());
    Ref<GameObject> chosen;
    if (level < n && level >= 0) {
        currentLevel = level;
        chosen = levels[level];
    } else {
        Log::Info("level not exist");
        // Reached, for one, when every level is finished. With 10 levels and a saved 10,
        // currentLevel becomes 9 and levels[9] is played again; LevelCompleted brings it back to
        // 10, so the saved progress does not grow. The saturating add keeps the lowest int from
        // overflowing.
        currentLevel = SaturatingAdd(level, -1);
        chosen = levels[n - 1];
    }
    if (!chosen) {
        Log::Error("Level template {} is missing", currentLevel);
        return;
    }
    Instantiate(chosen.get(), Vector3(0, 0, 0), IdentityQuaternion());
}

void GameManager::PauseGame() {
    Analytics::LogEvent("Game_Pause");
    // Not a death: the cleared flag stops LevelManager's play clock and makes a last wave that
    // ends now wait for ResumeGame.
    if (Player::instance) Player::instance->isPlayerAlive = false;
    if (UiManager* ui = UiManager::Instance) {
        SetActive(ui->gamePauseMenue, true);
        SetActive(ui->gamePauseBtn, false);
        SetActive(ui->wavePanel, false);
        SetActive(ui->currentLives, false);
        SetActive(ui->scoreBox, false);
    }
    Time::SetTimeScale(0);
    if (AudioManager::instance) {
        AudioManager::instance->PlayMainsound();
        AudioManager::instance->Play("button");
    }
}

void GameManager::ResumeGame() {
    Analytics::LogEvent("Game_Resume");
    Time::SetTimeScale(1);
    if (AudioManager::instance) AudioManager::instance->Play("button");
    if (Player::instance) Player::instance->isPlayerAlive = true;
    if (AudioManager::instance) AudioManager::instance->PlayBackgroundSound();
    if (UiManager* ui = UiManager::Instance) {
        SetActive(ui->gamePauseMenue, false);
        SetActive(ui->gamePauseBtn, true);
        SetActive(ui->currentLives, true);
        SetActive(ui->scoreBox, true);
    }
}

void GameManager::ReloadScene(bool) {
    // A reload from the pause menu arrives here with the time scale still at 0.
    Time::SetTimeScale(1);
    if (UiManager::Instance) SetActive(UiManager::Instance->gamePauseMenue, false);
    if (Scene* s = SceneManager::GetActiveScene()) SceneManager::LoadScene(s->name());
}

void GameManager::GameOver() {
    Analytics::LogEvent(fmt::format("Level_Failed_{}", currentLevel));
    Log::Info("game over called");
    Time::SetTimeScale(1);
    UiManager* ui = UiManager::Instance;
    if (!ui) return;
    SetActive(ui->gameOverPanel, true);
    ui->gameOverScoreDisplay();
    SetActive(ui->currentLives, false);
    SetActive(ui->scoreBox, false);
}

void GameManager::LevelCompleted() {
    // Logged before the increment, so the event carries the level just finished.
    Analytics::LogEvent(fmt::format("Level_Completed_{}", currentLevel));
    currentLevel = SaturatingAdd(currentLevel, 1);
    // Progress only goes up: finishing index 3 with 3 saved stores 4, while replaying index 1
    // gives 2 and stores nothing.
    if (highestSavedLevel < currentLevel) {
        highestSavedLevel = currentLevel;
        Prefs::SetInt("highestSavedLevel", highestSavedLevel);
        Prefs::Save();
    }
    if (UiManager::Instance) UiManager::Instance->levelCompleteDisplay();
}

void GameManager::StartNextLevel() {
    // currentLevel already points at the next level once LevelCompleted has run. Without a
    // PersistentData the reload falls back to highestSavedLevel.
    if (PersistentData::instance) PersistentData::instance->customSelectedLevel = currentLevel;
    ReloadScene(false);
}

void GameManager::LoadScene(int menu) {
    if (AudioManager::instance) AudioManager::instance->Play("button");
    if (PersistentCanvas::instance) PersistentCanvas::instance->Destroy();
    Time::SetTimeScale(1);
    if (UiManager* ui = UiManager::Instance) {
        SetActive(ui->gamePauseMenue, false);
        SetActive(ui->gameOverPanel, false);
        SetActive(ui->levelCompletePanel, false);
        // With a loader the method ends here; a missing UiManager and a missing loader both fall
        // through to the direct load.
        if (auto* loader = ui->GetComponent<SceneLoader>()) {
            loader->LoadScene(menu);
            return;
        }
    }
    Log::Warning("No SceneLoader on the UiManager's object; loading scene {} directly", menu);
    SceneManager::LoadScene(menu);
}

void GameManager::setSpecificPanel(const std::string& panelName) {
    // A static field, so the name can be stored without a PersistentData instance and outlasts the
    // scene.
    PersistentData::specificPanel = panelName;
    Log::Info("seted {}", panelName);
}

Routine GameManager::ShowBoosterBtn() {
    UiManager* ui = UiManager::Instance;
    if (!ui) co_return;
    SetActive(ui->boosterBtn, true);
    if (ui->boosterAmountTxt)
        ui->boosterAmountTxt->SetText(
            Prefs::HasKey("EnergyBooster") ? std::to_string(Prefs::GetInt("EnergyBooster")) : "0");
    co_await WaitForSeconds(10.f);
    // Looked up again because the UiManager held before the wait may be gone after 10 seconds.
    if (UiManager::Instance) SetActive(UiManager::Instance->boosterBtn, false);
}

void GameManager::OnApplicationFocus(bool focused) {
    AdsManager* ads = AdsManager::Instance;
    const bool videoShowing = ads && ads->adsPaused;
    UiManager* ui = UiManager::Instance;
    const bool panelUp = ui && ((ui->levelCompletePanel && ui->levelCompletePanel->activeSelf()) ||
                                (ui->gameOverPanel && ui->gameOverPanel->activeSelf()));
    // The revive offer holds its countdown instead: a pause menu over it would let the
    // offer run out unseen.
    const bool reviveOffered = ReviveReward::Instance && ReviveReward::Instance->offerOpen();
    // Only a loss of focus pauses. A level that is already won or lost is left alone, since its
    // end panel is up and the pause menu would open as well.
    if (!focused && !videoShowing && !panelUp && !reviveOffered) PauseGame();
    // Cleared on every focus change, gained or lost, so one setting of adsPaused excuses at most
    // one focus loss.
    if (ads) ads->adsPaused = false;
}

void GameManager::DumpState(Json& out) const {
    out["highestSavedLevel"] = highestSavedLevel;
    out["customSelectedLevel"] = customSelectedLevel;
    out["timeScale"] = Time::timeScale();
}

void GameManager::Validate(DataChecker& check) const {
    if (levels.empty()) check.Error("GameManager needs at least one level template in \"levels\"");
    for (size_t i = 0; i < levels.size(); ++i)
        if (!levels[i]) check.Error("level " + std::to_string(i + 1) + " has no template");
}
