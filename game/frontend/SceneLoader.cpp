/*
 * Forwards scene requests to SceneManager, while Awake and OnDestroy keep Instance on the latest
 * loader until that one goes.
 */
#include "frontend/SceneLoader.h"

#include "engine/scene/SceneManager.h"

SceneLoader* SceneLoader::Instance = nullptr;

SL_REFLECT(SceneLoader) { t.Method("LoadScene", &SceneLoader::LoadScene); }

void SceneLoader::Awake() { Instance = this; }

void SceneLoader::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SceneLoader::LoadScene(int sceneNumber) { engine::SceneManager::LoadScene(sceneNumber); }
