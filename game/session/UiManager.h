#pragma once
// The gameplay scene's HUD: score, lives picture, clock, pause button and menu, wave
// banner with boss warning and boss health bar, booster button, and the game-over and
// level-complete panels with the score and the coins earned (saved here).

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
class TweenAnimation;
}  // namespace engine

class UiManager : public engine::Behaviour {
    SL_COMPONENT(UiManager, engine::Behaviour)
public:
    static UiManager* Instance;

    engine::Ref<engine::Text> playerLiveScore;
    engine::Ref<engine::Image> currentLives;
    std::vector<engine::Asset<engine::Sprite>> livesImgs;
    engine::Ref<engine::Text> waveTxt, timeTxt, boosterAmountTxt;
    engine::Ref<engine::Text> gameOverCurrentScore, coinsEarned, levelCompleteCurrentScore, coinsEarnedCom;
    engine::Ref<engine::GameObject> scoreBox, gamePauseBtn, gamePauseMenue, gameOverPanel, levelCompletePanel;
    engine::Ref<engine::GameObject> wavePanel, bossWarning, Camera;
    engine::Ref<engine::Image> boosterBtn;
    engine::Ref<engine::Slider> bossHealth;

    static constexpr int kPointsPerCoin = 30;
    static constexpr float kBossWarningTime = 3.f;

    void Awake() override;
    void OnDestroy() override;

    void UpdateScore(int score);
    void UpdateLives(float lives);
    void WaveDialouge(int currentWave, bool hasBoss);
    void BossHealth(float health);
    void gameOverScoreDisplay();
    void levelCompleteDisplay();
    void SaveHighestScore();
    void SaveCoins();
    void ShowSettings();
    void BackToPauseMenue();
    engine::Routine DeActiveBossWarning();

    int currentScore() const { return currentScore_; }
    int coins() const { return coins_; }
    // Coins for a score: whole multiples of 30 points.
    static int CoinsFor(int score) { return score / kPointsPerCoin; }
    void DumpState(engine::Json& out) const override;

private:
    void ShowHud(bool on);
    int currentScore_ = 0;
    int highestScore_ = 0;
    int coins_ = 0;
};
