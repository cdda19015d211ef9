#pragma once
// AudioChannels: the pool of audio sources through which every framework sound effect
// plays. When created it takes every audio source on its own object, in component order,
// as the class-wide channels; when destroyed the channels are gone. A sound takes the
// first channel that is not playing; when all are busy it is dropped.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <optional>
#include <vector>

namespace Quarnel::Tindral::Framework {

class AudioChannels : public engine::Behaviour {
    SL_COMPONENT(AudioChannels, engine::Behaviour)
public:
    // None until an AudioChannels is created (and again once it is destroyed).
    static inline std::optional<std::vector<engine::Ref<engine::AudioSource>>> channels;
    // Silences every sound played through the channels.
    static inline bool mute = false;

    // The first channel, in order, that is alive and not playing; none if there are no
    // channels or all are busy.
    static engine::AudioSource* GetAvailableChannel();
    // Plays the clip once on a free channel at `volumeScale`, with the given pan and
    // pitch; the channel used, or none when muted, without a clip or with no free channel.
    static engine::AudioSource* Play(const engine::AudioClip* audioClip, float volumeScale, float panStereo,
                                     float pitch);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quarnel::Tindral::Framework
