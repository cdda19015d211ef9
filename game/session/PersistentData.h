#pragma once
// Carries the level chosen on the level map into the gameplay scene. It lives in the
// main-menu scene and survives scene loads; a newcomer replaces the existing one and
// resets the choice to -1 (continue), so every return to the menu starts from there and
// a level button overrides it before the gameplay scene loads. Reloading the gameplay
// scene (restart, next level) keeps it, and with it the level passed on.

#include "engine/core/GameObject.h"

#include <string>

class PersistentData : public engine::Behaviour {
    SL_COMPONENT(PersistentData, engine::Behaviour)
public:
    static PersistentData* instance;
    // A request to the main menu to open a panel on arrival ("level" opens the level map).
    static std::string specificPanel;

    // The level index chosen on the level map; -1 continues from the furthest level.
    int customSelectedLevel = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Level buttons of the level map, with their 1-based level number: hides the menu's
    // tab bar and loads the gameplay scene.
    void CustomSelectedLevel(int levelNum);
};
