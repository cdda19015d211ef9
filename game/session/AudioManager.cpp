/*
 * Plays sounds by name, each through an AudioSource that Awake creates for it. Play and Stop look
 * the name up with Find and do nothing when it is missing. IsMusic splits the list into two
 * groups: "mainBack" and "playBack" take their volume from slider and the "Music" pref, the rest
 * from slider2 and "Volume".
 */
#include "session/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"

#include <algorithm>

using namespace engine;

AudioManager* AudioManager::instance = nullptr;

SL_REFLECT(AudioManager) {
    t.Instance(&AudioManager::instance);
    t.Field("sounds", &AudioManager::sounds)
        .Field("slider", &AudioManager::slider)
        .Field("slider2", &AudioManager::slider2);
    t.Method("Play", &AudioManager::Play)
        .Method("Stop", &AudioManager::Stop)
        .Method("PlayBackgroundSound", &AudioManager::PlayBackgroundSound)
        .Method("PlayMainsound", &AudioManager::PlayMainsound)
        .Method("changeBackVolume", &AudioManager::changeBackVolume)
        .Method("changeVolume", &AudioManager::changeVolume)
        .Method("IncreaseVolumeBySlider", &AudioManager::IncreaseVolumeBySlider);
}

void AudioManager::Awake() {
    // The newest manager wins: the old object is destroyed and instance moves here. OnDestroy
    // compares before clearing, so the end of the old one does not unregister the new one.
    if (instance && instance != this) engine::Destroy(instance->gameObject());
    instance = this;
    DontDestroyOnLoad(gameObject());
    for (Sound& s : sounds) {
        auto* src = gameObject()->AddComponent<AudioSource>();
        src->playOnAwake = false;
        src->clip = s.clip;
        src->SetVolume(s.volume);
        src->priority = s.priority;
        src->SetPitch(s.pitch);
        src->SetLoop(s.loop);
        const char* key = IsMusic(s.name) ? "Music" : "Volume";
        // A saved volume replaces the one set on the sound, which counts only until one has been
        // saved.
        if (Prefs::HasKey(key)) src->SetVolume(Prefs::GetFloat(key));
        s.source = Ref<AudioSource>(src);
    }
}

void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Sound* AudioManager::Find(const std::string& sound) {
    auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == sound; });
    // The pointer leads into the sounds vector, so it must not be kept across a change to that
    // list.
    if (it != sounds.end()) return &*it;
    if (std::find(missingLogged_.begin(), missingLogged_.end(), sound) == missingLogged_.end()) {
        missingLogged_.push_back(sound);
        Log::Warning("Sound '{}' is not in the sound list: nothing played", sound);
    }
    return nullptr;
}

void AudioManager::Play(const std::string& sound) {
    if (Sound* s = Find(sound); s && s->source) s->source->Play();
}

void AudioManager::Stop(const std::string& sound) {
    if (Sound* s = Find(sound); s && s->source) s->source->Stop();
}

void AudioManager::PlayBackgroundSound() {
    Play("playBack");
    Stop("mainBack");
}

void AudioManager::PlayMainsound() {
    Play("mainBack");
    Stop("playBack");
}

void AudioManager::changeBackVolume() {
    if (!slider) return;
    const float v = slider->value;
    Log::Info("Called");
    Log::Info("value {}", v);
    for (Sound& s : sounds)
        if (IsMusic(s.name) && s.source) s.source->SetVolume(v);
    Prefs::SetFloat("Music", v);
    Prefs::Save();
}

void AudioManager::changeVolume() {
    if (!slider2) return;
    const float v = slider2->value;
    for (Sound& s : sounds) {
        // Music is left to changeBackVolume.
        if (IsMusic(s.name)) continue;
        if (s.source) s.source->SetVolume(v);
        Prefs::SetFloat("Volume", v);
        Prefs::Save();
    }
}

void AudioManager::IncreaseVolumeBySlider() {
    if (!slider) return;
    // Covers music and effects alike and writes nothing to Prefs.
    for (Sound& s : sounds)
        if (s.source) s.source->SetVolume(slider->value);
}

void AudioManager::Destroy() {
    // Qualified, since the member Destroy hides the engine function of that name.
    engine::Destroy(gameObject());
}
