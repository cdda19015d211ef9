/*
 * Plays the clip that audioManager assigned, at the volume saved for its kind. destroyOnComplete
 * decides the rest in Start: true means one play, soundVolume and removal after the clip's length;
 * false means a loop at musicVolume.
 */
#include "session/audioSourceBehavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

using namespace engine;

SL_REFLECT(audioSourceBehavior) {
    t.Field("destroyOnComplete", &audioSourceBehavior::destroyOnComplete)
        .Field("spawnTarget", &audioSourceBehavior::spawnTarget)
        .Field("audioSource", &audioSourceBehavior::audioSource)
        .Field("clip", &audioSourceBehavior::clip);
}

void audioSourceBehavior::Awake() {
    if (!audioSource) audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
}

void audioSourceBehavior::Start() {
    transform()->SetPosition(spawnTarget);
    AudioSource* src = audioSource.get();
    if (!src) return;
    src->clip = clip;
    const char* key = destroyOnComplete ? "soundVolume" : "musicVolume";
    // A clip of 0.4 seconds has its object removed after 0.4 seconds; looped music gets no timer.
    if (destroyOnComplete && clip) StartRoutine(DestroyWhenDone(clip->length()));
    src->SetLoop(!destroyOnComplete);
    src->SetVolume(Prefs::GetFloat(key, 1.f));
    src->Play();
}

Routine audioSourceBehavior::DestroyWhenDone(float seconds) {
    co_await WaitForSeconds(seconds);
    Destroy(gameObject());
}
