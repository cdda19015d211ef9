#pragma once
// One audio object of audioManager: plays its clip once (then removes itself) or loops
// it as music, at the saved volume.

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}

class audioSourceBehavior : public engine::Behaviour {
    SL_COMPONENT(audioSourceBehavior, engine::Behaviour)
public:
    bool destroyOnComplete = true;
    engine::Vector3 spawnTarget{0, 0, 0};
    engine::Ref<engine::AudioSource> audioSource;
    engine::Asset<engine::AudioClip> clip;

    void Awake() override;
    void Start() override;

private:
    engine::Routine DestroyWhenDone(float seconds);
};
