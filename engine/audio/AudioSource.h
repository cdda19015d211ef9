#pragma once
// AudioSource: plays clips from a scene object. One main voice (Play, loops when `loop`)
// and any number of one-shot voices on top of it that neither interrupt it nor each
// other. Settings changed through the setters reach the voices at once; fields written
// directly reach them at the end of the frame.
//
// spatialBlend picks between 2D and 3D rather than mixing them: above 0.5 the voice is
// placed at the object's position and heard relative to the AudioListener; otherwise
// it is a 2D voice panned by panStereo.
//
// Disabling the component or deactivating its object stops every voice of it.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
    SL_COMPONENT(AudioSource, Behaviour)
public:
    static constexpr int kMostImportant = 0;
    static constexpr int kLeastImportant = 256;

    Asset<AudioClip> clip;
    float volume = 1;        // 0..1
    float pitch = 1;         // playback speed
    float panStereo = 0;     // -1 left .. 1 right
    float spatialBlend = 0;  // 0 = 2D, 1 = 3D
    int priority = 128;      // 0 = most important .. 256 = least
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // Plays `clip` from the start (or from the time set while stopped), restarting it
    // when it already plays. One-shots keep going.
    void Play();
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1);
    // Stops the main voice and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // The main voice or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    // Play position of the main voice in seconds of the clip.
    float time() const;
    void SetTime(float seconds);

    void SetVolume(float v);
    void SetPitch(float p);
    void SetPanStereo(float p);
    void SetMute(bool m);
    void SetLoop(bool l);

    // Settings as the voices use them: clamped to their ranges.
    float effectiveVolume() const;
    float effectivePitch() const;
    float effectivePan() const;
    int effectivePriority() const;
    bool isSpatial() const { return spatialBlend > 0.5f; }
    // The voice Play started last (0 after Stop); once it ends the system no longer knows it.
    VoiceId mainVoice() const { return mainVoice_; }

    void OnEnable() override;
    void OnDisable() override;
    void DumpState(Json& out) const override;

private:
    bool CanPlay(const char* what) const;
    void Refresh();

    VoiceId mainVoice_ = 0;
    float startTime_ = 0;  // where the next Play begins
    bool playedOnAwake_ = false;
};

}  // namespace engine
