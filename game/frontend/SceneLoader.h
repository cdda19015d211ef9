#pragma once
// Loads scenes for the game's screens. Until the loading screen exists, a load is
// carried out at the end of the frame, without a progress bar.

#include "engine/core/GameObject.h"

class SceneLoader : public engine::Behaviour {
    SL_COMPONENT(SceneLoader, engine::Behaviour)
public:
    static SceneLoader* Instance;

    void Awake() override;
    void OnDestroy() override;
    void LoadScene(int sceneNumber);
};
