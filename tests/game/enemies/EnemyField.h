#pragma once
// A small play field built in code for the enemy tests: the game's camera, the ship's
// borders (x ∈ [−3.5, 3.5], y ∈ [−7, 7]) from a bare PlayerController, a bare HUD that
// keeps the score, and a level that counts the wave ends reported to it.

#include "game/ship/PlayScene.h"
#include "support/GameWorld.h"

#include "session/LevelManager.h"
#include "session/UiManager.h"
#include "ship/PlayerController.h"

#include <gtest/gtest.h>

#include <string>

namespace enemytest {

class EnemyField {
public:
    EnemyField() {
        gw.AddCamera();
        engine::GameObject::Create("Borders")->AddComponent<PlayerController>();
        ui = engine::GameObject::Create("Hud")->AddComponent<UiManager>();
        MakeLevel();
    }

    int score() const { return ui->currentScore(); }
    // Wave ends reported more than 2.5 s ago: each report brings the next (empty) wave
    // of the counting level after the level's gap.
    int wavesEnded() const { return level->currentWave; }

    test::GameWorld gw;
    UiManager* ui = nullptr;
    LevelManager* level = nullptr;

private:
    // A level that never starts by itself (disabled), with empty wave templates.
    void MakeLevel() {
        engine::GameObject* go = engine::GameObject::Create("Level");
        go->SetActive(false);
        level = go->AddComponent<LevelManager>();
        level->SetEnabled(false);
        engine::GameObject* wave = engine::GameObject::CreateDetached("EmptyWave");
        level->waves.assign(8, engine::Ref<engine::GameObject>(wave));
        go->SetActive(true);
    }
};

// A template object outside every scene, for Instantiate.
inline engine::GameObject* Template(const std::string& name) {
    return engine::GameObject::CreateDetached(name);
}

using shiptest::Named;

}  // namespace enemytest
