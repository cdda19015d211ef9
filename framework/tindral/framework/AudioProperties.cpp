/*
 * Gates one sound effect behind the class-wide mute and its own enabled flag, then hands its
 * settings to the shared channels.
 */
#include "framework/tindral/framework/AudioProperties.h"

#include "framework/tindral/framework/AudioChannels.h"

namespace Quarnel::Tindral::Framework {

engine::AudioSource* AudioProperties::Play() const {
    if (mute || !enabled) return nullptr;
    return AudioChannels::Play(audioClip.get(), volumeScale, panStereo, pitch);
}

}  // namespace Quarnel::Tindral::Framework
