#pragma once
// The level-flow controller of the gameplay scene: starts the chosen or furthest level,
// pauses and resumes, and ends the level in game over or level complete.

#include "engine/core/GameObject.h"

#include <vector>

class GameManager : public engine::Behaviour {
    SL_COMPONENT(GameManager, engine::Behaviour)
public:
    static GameManager* instance;

    // Level templates in play order; element 0 is level 1.
    std::vector<engine::Ref<engine::GameObject>> levels;
    int currentLevel = 0;
    bool isInTutorialMode = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void StartLevel();
    void LoadLevel(int level);
    void PauseGame();
    void ResumeGame();
    void ReloadScene(bool showAd);
    void GameOver();
    void LevelCompleted();
    void StartNextLevel();
    void LoadScene(int menu);
    void setSpecificPanel(const std::string& panelName);
    // The energy-booster offer at level start: 10 seconds of the booster button.
    engine::Routine ShowBoosterBtn();

    int highestSavedLevelValue() const { return highestSavedLevel; }
    int customSelectedLevelValue() const { return customSelectedLevel; }
    void DumpState(engine::Json& out) const override;
    void Validate(engine::DataChecker& check) const override;

private:
    int highestSavedLevel = 0;
    int customSelectedLevel = -1;
};
