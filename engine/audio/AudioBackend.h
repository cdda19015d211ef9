#pragma once
// The device side of audio: plays voices (one clip each) with the settings the
// AudioSystem hands over. The OpenAL back end drives a sound card; the null back end
// keeps the same play state and timing without one.

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// Names a voice for its whole life; never reused within a run.
using VoiceId = uint64_t;

struct VoiceParams {
    float gain = 1;   // volume, mute already applied
    float pitch = 1;  // playback speed; 0 holds the position
    float pan = 0;    // -1 left .. 1 right; used by 2D voices
    bool spatial = false;
    Vector3 position{0, 0, 0};  // world position; used by spatial voices
    bool loop = false;
    friend bool operator==(const VoiceParams&, const VoiceParams&) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts the clip at `startTime` seconds into it. False when no voice can be had.
    virtual bool Start(VoiceId id, const AudioClip& clip, const VoiceParams& params, float startTime) = 0;
    virtual void Apply(VoiceId id, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    // Started, not stopped and not run to its end (paused voices are active).
    virtual bool IsActive(VoiceId id) const = 0;
    // Play position in seconds of the clip.
    virtual float Position(VoiceId id) const = 0;
    virtual void Seek(VoiceId id, float seconds) = 0;

    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
    virtual void SetMasterGain(float gain) = 0;
};

}  // namespace engine
