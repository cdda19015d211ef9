/*
 * Plays clips on whichever of its object's audio sources is idle. Awake collects the sources, Play
 * borrows one per sound, and OnDestroy drops the list, after which nothing plays.
 */
#include "framework/tindral/framework/AudioChannels.h"

using namespace engine;

SL_REFLECT(Quarnel::Tindral::Framework::AudioChannels) {}

namespace Quarnel::Tindral::Framework {

AudioSource* AudioChannels::GetAvailableChannel() {
    if (!channels) return nullptr;
    for (const Ref<AudioSource>& channel : *channels)
        if (AudioSource* source = channel.get(); source && !source->isPlaying()) return source;
    return nullptr;
}

// When muted, without a clip or with no idle channel, the sound is dropped, not queued, and null
// is returned.
AudioSource* AudioChannels::Play(const AudioClip* audioClip, float volumeScale, float panStereo,
                                 float pitch) {
    if (mute || !audioClip) return nullptr;
    AudioSource* channel = GetAvailableChannel();
    if (!channel) return nullptr;
    // Pan and pitch are set for every sound, so none inherits those of the channel's last one.
    channel->SetPanStereo(panStereo);
    channel->SetPitch(pitch);
    channel->PlayOneShot(audioClip, volumeScale);
    return channel;
}

void AudioChannels::Awake() {
    // Starts from an empty list, so a repeated call would not add sources twice.
    channels.emplace();
    for (AudioSource* source : gameObject()->GetComponents<AudioSource>()) channels->emplace_back(source);
}

void AudioChannels::OnDestroy() {
    channels.reset();
}

}  // namespace Quarnel::Tindral::Framework
