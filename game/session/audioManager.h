/*
 * Declares the list of named clips and the manager that looks them up. The public PlayAudio forms
 * feed one private Spawn, and CurrentMusicObject is the link between a spawned music object and
 * the music methods.
 */
#pragma once
// The small sound player of UI clicks: each sound is played by a short-lived audio
// object made from a template. (Not to be confused with AudioManager.)

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

// Spawn compares names exactly and takes the first match, so a later entry with the same name is
// never reached.
struct AudioFile {
    std::string name;
    engine::Asset<engine::AudioClip> sound;
};

SL_STRUCT(AudioFile) {
    t.Field("name", &AudioFile::name).Field("sound", &AudioFile::sound);
}

class audioManager : public engine::Behaviour {
    SL_COMPONENT(audioManager, engine::Behaviour)
public:
    static audioManager* instance;

    std::vector<AudioFile> audioFiles;
    engine::Ref<engine::GameObject> audioPrefab;
    // Awake overwrites this from the saved setting, so a value set in the scene does not last.
    bool soundBool = true;
    // Empty until the first music sound is spawned, so the music methods test it before use.
    engine::Ref<engine::GameObject> CurrentMusicObject;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void PlayAudio(const std::string& soundName, bool destroyable, const engine::Vector3& spawnPosition);
    void PlayAudio(const std::string& soundName, bool destroyable, const engine::Vector3& spawnPosition,
                   engine::Transform* parent, bool BGM);
    void changeSoundVolume(float newVal);
    void changeMusicVolume(float newVal);
    void stopMusic();
    void resumeMusic();

private:
    // With music set, the new object replaces CurrentMusicObject; with positional set, its source
    // gets a spatial blend of 1.
    void Spawn(const std::string& soundName, bool destroyable, bool music,
               const engine::Vector3& spawnPosition, engine::Transform* parent, bool positional);
};
