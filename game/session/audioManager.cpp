/*
 * Plays named sounds by making an object from a template for each one and handing its
 * audioSourceBehavior the clip and settings. Both PlayAudio forms end in Spawn, which also
 * remembers the latest music object; the volume, stop and resume methods for music act on that
 * object. Update adds a click sound for presses on tagged buttons. The manager outlives scene
 * loads, and a second one gives way to the first.
 */
#include "session/audioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "session/audioSourceBehavior.h"

#include <algorithm>

using namespace engine;

audioManager* audioManager::instance = nullptr;

SL_REFLECT(audioManager) {
    t.Instance(&audioManager::instance);
    t.Field("audioFiles", &audioManager::audioFiles)
        .Field("audioPrefab", &audioManager::audioPrefab)
        .Field("soundBool", &audioManager::soundBool);
    t.Method("changeSoundVolume", &audioManager::changeSoundVolume)
        .Method("changeMusicVolume", &audioManager::changeMusicVolume)
        .Method("stopMusic", &audioManager::stopMusic)
        .Method("resumeMusic", &audioManager::resumeMusic);
}

void audioManager::Awake() {
    // A missing key reads as 1, so sound is on until the setting has been saved as something else.
    soundBool = Prefs::GetInt("sound", 1) == 1;
    DontDestroyOnLoad(gameObject());
    if (instance && instance != this) {
        Destroy(gameObject());  // the first one stays
        return;
    }
    instance = this;
}

void audioManager::OnDestroy() {
    // A duplicate destroyed in Awake comes through here too and must leave the first manager's
    // pointer alone.
    if (instance == this) instance = nullptr;
}

void audioManager::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    GameObject* selected =
        EventSystem::current() ? EventSystem::current()->currentSelectedGameObject() : nullptr;
    if (selected && selected->CompareTag("Button")) PlayAudio("click", true, {0, 0, 0});
}

void audioManager::PlayAudio(const std::string& soundName, bool destroyable, const Vector3& spawnPosition) {
    // In this short form a sound that does not remove itself counts as music; it hangs under the
    // manager and keeps the template's own spatial blend.
    Spawn(soundName, destroyable, !destroyable, spawnPosition, transform(), false);
}

void audioManager::PlayAudio(const std::string& soundName, bool destroyable, const Vector3& spawnPosition,
                             Transform* parent, bool BGM) {
    // The long form lets the caller choose music separately from destroyable; a null parent falls
    // back to the manager's own transform.
    Spawn(soundName, destroyable, BGM, spawnPosition, parent ? parent : transform(), true);
}

void audioManager::Spawn(const std::string& soundName, bool destroyable, bool music,
                         const Vector3& spawnPosition, Transform* parent, bool positional) {
    // Music passes through here as well, so with the setting off neither effects nor music start.
    if (!soundBool) return;
    auto entry = std::find_if(audioFiles.begin(), audioFiles.end(),
                              [&](const AudioFile& f) { return f.name == soundName; });
    if (!audioPrefab) {
        Log::Error("audioManager has no audio object template");
        return;
    }
    GameObject* obj = Instantiate(audioPrefab.get(), parent);
    auto* behaviour = obj->GetComponent<audioSourceBehavior>();
    if (!behaviour) {
        Log::Error("The audio object template has no audioSourceBehavior");
        Destroy(obj);
        return;
    }
    behaviour->destroyOnComplete = destroyable;
    if (music) {
        // The previous music object goes before the new one is remembered, which keeps a single
        // music track at a time.
        if (CurrentMusicObject) Destroy(CurrentMusicObject);
        CurrentMusicObject = Ref<GameObject>(obj);
    }
    behaviour->spawnTarget = spawnPosition;
    if (positional && behaviour->audioSource) behaviour->audioSource->spatialBlend = 1;
    if (entry == audioFiles.end()) {
        Log::Error("AudioFile with name {} not found.", soundName);
        return;
    }
    behaviour->clip = entry->sound;
}

// Only saves the value; sounds that are already playing are not touched here.
void audioManager::changeSoundVolume(float newVal) {
    Prefs::SetFloat("soundVolume", newVal);
}

void audioManager::changeMusicVolume(float newVal) {
    // Saved before the test for a music object, so the choice is kept even when no music is
    // playing.
    Prefs::SetFloat("musicVolume", newVal);
    if (!CurrentMusicObject) return;
    if (auto* b = CurrentMusicObject->GetComponent<audioSourceBehavior>(); b && b->audioSource)
        b->audioSource->SetVolume(newVal);
}

// Silences the source but keeps the object, because resumeMusic needs it to start playing again.
void audioManager::stopMusic() {
    if (!CurrentMusicObject) return;
    if (auto* b = CurrentMusicObject->GetComponent<audioSourceBehavior>(); b && b->audioSource)
        b->audioSource->Stop();
}

void audioManager::resumeMusic() {
    if (!CurrentMusicObject) return;
    if (auto* b = CurrentMusicObject->GetComponent<audioSourceBehavior>(); b && b->audioSource)
        b->audioSource->Play();
}
