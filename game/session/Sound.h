/*
 * Holds one sound's settings, which data can fill through the reflected fields, beside the
 * AudioSource made for it at run time.
 */
#pragma once
// One named sound of the game's sound player.

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>

namespace engine {
class AudioSource;
}

struct Sound {
    std::string name;
    engine::Asset<engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    int priority = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  // made when the player starts
};

// source stays out of the list because it is created at run time, not set up as data.
SL_STRUCT(Sound) {
    t.Field("name", &Sound::name)
        .Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("priority", &Sound::priority)
        .Field("loop", &Sound::loop);
}
