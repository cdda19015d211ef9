#pragma once
// AudioProperties: one framework sound effect as the designer sets it, played through
// the audio channels.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace Quarnel::Tindral::Framework {

class AudioProperties {
public:
    engine::Asset<engine::AudioClip> audioClip;
    float volumeScale = 1;
    // -1 left to 1 right.
    float panStereo = 0;
    float pitch = 1;
    // Whether this sound plays at all.
    bool enabled = true;

    // Silences every AudioProperties.
    static inline bool mute = false;

    // Plays the sound through AudioChannels::Play unless muted or not enabled; the
    // channel used, or none.
    engine::AudioSource* Play() const;
};

}  // namespace Quarnel::Tindral::Framework

SL_STRUCT(Quarnel::Tindral::Framework::AudioProperties) {
    using C = Quarnel::Tindral::Framework::AudioProperties;
    t.Field("audioClip", &C::audioClip)
        .Field("volumeScale", &C::volumeScale)
        .Field("panStereo", &C::panStereo);
    t.Field("pitch", &C::pitch).Field("enabled", &C::enabled);
}
