/*
 * Keeps the running score, turns it into coins at the end of a run and writes game state into
 * widgets that may each be absent. During play UpdateScore adds points and WaveDialouge picks the
 * banner for the wave that begins. The two end displays then derive the coins from the score,
 * print them and call SaveCoins last, because that call turns coins_ from the run's earnings into
 * the whole balance.
 */
#include "session/UiManager.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/PersistentCanvas.h"
#include "session/AudioManager.h"
#include "session/GameManager.h"
#include "session/LevelManager.h"
#include "session/SceneSwitches.h"
#include "ship/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

UiManager* UiManager::Instance = nullptr;

SL_REFLECT(UiManager) {
    using U = UiManager;
    t.Instance(&U::Instance);
    t.Field("playerLiveScore", &U::playerLiveScore)
        .Field("currentLives", &U::currentLives)
        .Field("livesImgs", &U::livesImgs)
        .Field("waveTxt", &U::waveTxt)
        .Field("timeTxt", &U::timeTxt)
        .Field("boosterAmountTxt", &U::boosterAmountTxt)
        .Field("gameOverCurrentScore", &U::gameOverCurrentScore)
        .Field("coinsEarned", &U::coinsEarned)
        .Field("levelCompleteCurrentScore", &U::levelCompleteCurrentScore)
        .Field("coinsEarnedCom", &U::coinsEarnedCom)
        .Field("scoreBox", &U::scoreBox)
        .Field("gamePauseBtn", &U::gamePauseBtn)
        .Field("gamePauseMenue", &U::gamePauseMenue)
        .Field("gameOverPanel", &U::gameOverPanel)
        .Field("levelCompletePanel", &U::levelCompletePanel)
        .Field("wavePanel", &U::wavePanel)
        .Field("bossWarning", &U::bossWarning)
        .Field("Camera", &U::Camera)
        .Field("boosterBtn", &U::boosterBtn)
        .Field("bossHealth", &U::bossHealth);
    t.Method("ShowSettings", &U::ShowSettings).Method("BackToPauseMenue", &U::BackToPauseMenue);
}

namespace {
void Write(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

void UiManager::Awake() {
    Instance = this;
}

void UiManager::OnDestroy() {
    // When scenes change, the next UiManager may already have registered itself, and the old one
    // must not clear that pointer.
    if (Instance == this) Instance = nullptr;
}

void UiManager::UpdateScore(int score) {
    // The argument is the points to add, not a new total: 100 and then 50 shows 150. At the top of
    // the int range the sum stays at the limit instead of overflowing.
    currentScore_ = SaturatingAdd(currentScore_, score);
    Write(playerLiveScore, std::to_string(currentScore_));
}

void UiManager::UpdateLives(float lives) {
    // An empty picture list has to leave here, since last would be -1 and std::clamp needs a lower
    // bound no greater than the upper one.
    if (!currentLives || livesImgs.empty()) return;
    const int last = static_cast<int>(livesImgs.size()) - 1;
    // With four pictures, 2.5 lives pick index 2, 7 lives pick 3 and -0.5 picks 0, so the index
    // stays inside the list.
    const int i = std::clamp(static_cast<int>(std::floor(lives)), 0, last);
    currentLives->sprite = livesImgs[i];
}

// currentWave counts from 0. With five waves, 0 shows the level number, 1 to 3 show "Wave: 2" to
// "Wave: 4", 4 shows the boss warning or, without a boss, "Wave: 5", and 5 means that the level is
// done. The order of the branches matters: the last wave also meets the plain wave test, so the
// boss test must come before it.
void UiManager::WaveDialouge(int currentWave, bool hasBoss) {
    const int n = LevelManager::instance ? static_cast<int>(LevelManager::instance->waves.size()) : 0;
    SetActive(wavePanel, true);
    if (currentWave == 0) {
        Write(waveTxt, fmt::format("Level {} ",
                                   (GameManager::instance ? GameManager::instance->currentLevel : 0) + 1));
    } else if (currentWave + 1 == n && hasBoss) {
        SetActive(bossWarning, true);
        Write(waveTxt, "");
        // The warning is hidden by a routine of its own, so this method returns at once and the
        // rest of the boss setup does not wait for it.
        StartRoutine(DeActiveBossWarning());
        if (Camera)
            if (auto* shake = Camera->GetComponent<TweenAnimation>()) shake->SetEnabled(true);
        // The bar stays up for the whole boss wave; the level-completed branch below hides it
        // again.
        SetActive(bossHealth, true);
    } else if (currentWave + 1 <= n) {
        Write(waveTxt, "Wave: " + std::to_string(currentWave + 1));
    } else {
        if (Player::instance) StartRoutine(Player::instance->OnLevelComplete());
        Write(waveTxt, "Level Completed");
        SetActive(bossHealth, false);
    }
}

Routine UiManager::DeActiveBossWarning() {
    co_await WaitForSeconds(kBossWarningTime);
    SetActive(bossWarning, false);
}

void UiManager::BossHealth(float health) {
    if (bossHealth) bossHealth->SetValue(health);
}

// currentLives is a component, so SetActive switches the object it sits on, while scoreBox is an
// object itself.
void UiManager::ShowHud(bool on) {
    SetActive(currentLives, on);
    SetActive(scoreBox, on);
}

// Fills in the game-over texts but leaves opening gameOverPanel to others, whereas
// levelCompleteDisplay opens its panel itself. Call either of them once per finished run, as each
// call adds the earnings to the saved balance again.
void UiManager::gameOverScoreDisplay() {
    SetActive(gamePauseBtn, false);
    // A score of 95 gives 3 coins; the 5 points left over give none.
    coins_ = CoinsFor(currentScore_);
    if (AudioManager::instance) AudioManager::instance->PlayMainsound();
    SaveHighestScore();
    Write(gameOverCurrentScore, std::to_string(currentScore_));
    Write(coinsEarned, std::to_string(coins_));
    SaveCoins();
}

void UiManager::levelCompleteDisplay() {
    SetActive(gamePauseBtn, false);
    ShowHud(false);
    coins_ = CoinsFor(currentScore_);
    if (AudioManager::instance) AudioManager::instance->PlayMainsound();
    SaveHighestScore();
    SetActive(levelCompletePanel, true);
    Write(levelCompleteCurrentScore, std::to_string(currentScore_));
    // Must come before SaveCoins, or the panel would show the whole balance instead of the coins
    // of this run.
    Write(coinsEarnedCom, std::to_string(coins_));
    SaveCoins();
}

void UiManager::SaveHighestScore() {
    if (currentScore_ <= highestScore_) return;
    highestScore_ = currentScore_;
    const int level = GameManager::instance ? GameManager::instance->currentLevel : 0;
    Prefs::SetInt("highScore" + std::to_string(level), highestScore_);
    Prefs::Save();
}

// Adds the stored balance to this run's coins and writes the sum back: 3 earned with 40 stored
// leaves 43 both in the prefs and in coins_, so coins() returns the balance from here on.
void UiManager::SaveCoins() {
    // A full balance stays full: coins never wrap round to a debt.
    if (Prefs::HasKey("Coins")) coins_ = SaturatingAdd(coins_, Prefs::GetInt("Coins"));
    Prefs::SetInt("Coins", coins_);
    Prefs::Save();
}

void UiManager::ShowSettings() {
    Log::Info("Show settings in play mode");
    SetActive(gamePauseMenue, false);
    PlaySound("button");
    if (PersistentCanvas::instance) PersistentCanvas::instance->OpenSettings();
}

// Goes from the settings straight back into play: time runs at normal speed, the background sound
// returns, and the pause menu stays hidden while the pause button and HUD come back.
void UiManager::BackToPauseMenue() {
    PlaySound("button");
    if (PersistentCanvas::instance) PersistentCanvas::instance->CloseSettings();
    Time::SetTimeScale(1);
    Analytics::LogEvent("Game_Resume");
    if (Player::instance) Player::instance->isPlayerAlive = true;
    if (AudioManager::instance) AudioManager::instance->PlayBackgroundSound();
    SetActive(gamePauseMenue, false);
    SetActive(gamePauseBtn, true);
    ShowHud(true);
}

void UiManager::DumpState(Json& out) const {
    out["currentScore"] = currentScore_;
    out["highestScore"] = highestScore_;
    out["coins"] = coins_;
}
