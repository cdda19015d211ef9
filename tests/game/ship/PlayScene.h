#pragma once
// The real Play scene with its level taken out: the ship, the HUD, the revive panel and
// the ads as the designer placed them, and no wave or drop arriving while a test runs.
// Saved keys that the ship reads when it is created go into the store before Load().

#include "support/GameWorld.h"

#include "engine/core/World.h"
#include "session/LevelManager.h"
#include "session/UiManager.h"
#include "ship/Player.h"
#include "ship/PlayerController.h"
#include "ship/PlayerFiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace shiptest {

class PlayScene {
public:
    // Loads the scene and runs its first frame.
    void Load() {
        ASSERT_NE(gw.LoadScene(2), nullptr);
        gw.Step();
        ASSERT_NE(LevelManager::instance, nullptr);
        engine::DestroyImmediate(LevelManager::instance->gameObject());
        ASSERT_NE(Player::instance, nullptr);
        ASSERT_NE(PlayerFiring::instance, nullptr);
    }

    // Silences the ship's guns and removes the bullets already flying.
    void StopGuns();
    // Removes the player bullets flying now.
    static void ClearBullets();

    Player& player() { return *Player::instance; }
    PlayerFiring& guns() { return *PlayerFiring::instance; }
    UiManager& ui() { return *UiManager::Instance; }
    engine::Vector3 shipPosition() { return Player::instance->transform()->position(); }

    test::GameWorld gw;
};

// Every live object of the loaded scenes with this name, oldest first.
inline std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> out;
    engine::World::Get().ForEachObject(
        [&](engine::GameObject* go) {
            if (go->name() == name && !go->destroyRequested()) out.push_back(go);
        },
        true);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    return out;
}

// How many objects with this name appear while `seconds` of frames run.
inline int MadeDuring(test::GameWorld& gw, const std::string& name, float seconds) {
    uint64_t newest = 0;
    for (engine::GameObject* go : Named(name)) newest = std::max(newest, go->serial());
    int made = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5f); ++f) {
        gw.Step();
        for (engine::GameObject* go : Named(name))
            if (go->serial() > newest) {
                newest = go->serial();
                ++made;
            }
    }
    return made;
}

inline void PlayScene::ClearBullets() {
    for (engine::GameObject* b : Named("PlayerBullet(Clone)")) engine::DestroyImmediate(b);
}

inline void PlayScene::StopGuns() {
    guns().SetEnabled(false);
    ClearBullets();
}

}  // namespace shiptest
