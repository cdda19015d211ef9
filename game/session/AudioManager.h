#pragma once
// The game's sound player: named sounds, each with its own audio source; the switch
// between menu and gameplay music; the music and effects volumes, saved.

#include "engine/core/GameObject.h"
#include "session/Sound.h"

#include <string>
#include <vector>

namespace engine {
class Slider;
}

class AudioManager : public engine::Behaviour {
    SL_COMPONENT(AudioManager, engine::Behaviour)
public:
    static AudioManager* instance;

    std::vector<Sound> sounds;
    engine::Ref<engine::Slider> slider;   // music volume
    engine::Ref<engine::Slider> slider2;  // effects volume

    void Awake() override;
    void OnDestroy() override;

    void Play(const std::string& sound);
    void Stop(const std::string& sound);
    void PlayBackgroundSound();
    void PlayMainsound();
    void changeBackVolume();
    void changeVolume();
    void IncreaseVolumeBySlider();
    void Destroy();

    // The entry named `sound`, or null (logged once per name).
    Sound* Find(const std::string& sound);
    static bool IsMusic(const std::string& name) { return name == "mainBack" || name == "playBack"; }

private:
    std::vector<std::string> missingLogged_;
};
