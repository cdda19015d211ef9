/*
 * Keeps a zero-based level choice in one object that outlives scene loads. Awake settles which
 * object the static pointer names, Start clears the choice, and a level button then stores its
 * level and asks SceneLoader for scene 2.
 */
#include "session/PersistentData.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frontend/MainMenue.h"
#include "frontend/SceneLoader.h"
#include "session/SceneSwitches.h"

PersistentData* PersistentData::instance = nullptr;
std::string PersistentData::specificPanel;

SL_REFLECT(PersistentData) {
    t.Instance(&PersistentData::instance);
    t.Field("customSelectedLevel", &PersistentData::customSelectedLevel);
    t.Method("CustomSelectedLevel", &PersistentData::CustomSelectedLevel);
}

void PersistentData::Awake() {
    if (instance && instance != this) engine::Destroy(instance->gameObject());
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PersistentData::Start() {
    customSelectedLevel = -1;
}

void PersistentData::OnDestroy() {
    // A replaced object is destroyed when the pointer may already name the newcomer, so it must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void PersistentData::CustomSelectedLevel(int levelNum) {
    if (levelNum < 1) {
        engine::Log::Warning("Level button with level number {}: level numbers start at 1", levelNum);
        return;
    }
    // Button 1 stores index 0 and button 12 stores 11; the guard above keeps a 0 from turning into
    // -1, which would mean "continue".
    customSelectedLevel = levelNum - 1;
    if (MainMenue::instance) SetActive(MainMenue::instance->bottomBar, false);
    if (SceneLoader::Instance)
        SceneLoader::Instance->LoadScene(2);
    else
        engine::Log::Warning("No SceneLoader in this scene: level {} cannot start", levelNum);
}
