/*
 * Holds the chosen level index across scene loads, with the newest object taking over from an
 * older one; GameManager reads the index when a level starts.
 */
#include "session/PersistentData.h"

#include "engine/core/World.h"
#include "frontend/SceneLoader.h"

PersistentData* PersistentData::instance = nullptr;
std::string PersistentData::specificPanel;

SL_REFLECT(PersistentData) {
    t.Field("customSelectedLevel", &PersistentData::customSelectedLevel);
    t.Method("CustomSelectedLevel", &PersistentData::CustomSelectedLevel);
}

void PersistentData::Awake() {
    if (instance && instance != this) engine::Destroy(instance->gameObject());
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PersistentData::Start() { customSelectedLevel = -1; }

void PersistentData::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PersistentData::CustomSelectedLevel(int levelNum) {
    // Buttons count from 1 and the templates from 0, so button 1 stores index 0.
    customSelectedLevel = levelNum - 1;
    if (SceneLoader::Instance) SceneLoader::Instance->LoadScene(2);
}
