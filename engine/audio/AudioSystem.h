#pragma once
// AudioSystem: owns the audio back end and every playing voice. Audio sources ask it
// to start, stop, pause and seek voices; once a frame, after LateUpdate, it drops the
// voices that have ended, hands the sources' current settings and positions to the back
// end and moves the listener.
//
// Voices run on real time: a time scale of 0 (the game's pause) neither silences nor
// slows them; pausing the game changes sound only where the game itself switches it.
//
// Voice limit: when a new voice would exceed it, the least important voice (highest
// priority number; among equals the oldest) is dropped, unless the new voice is less
// important than every playing one, in which case it does not start.

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioSystem final : public WorldSystem {
public:
    static constexpr int kDefaultMaxVoices = 32;

    // Without a back end it uses the null one.
    explicit AudioSystem(int maxVoices = kDefaultMaxVoices, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The null back end when headless; otherwise OpenAL, or the null back end with a
    // warning when no device opens, so the game runs on without sound.
    static std::unique_ptr<AudioSystem> Create(bool headless, int maxVoices = kDefaultMaxVoices);

    // The system constructed last and not yet destroyed, or null.
    static AudioSystem* Current();
    // Logs once (until a system appears or goes) that sound cannot play without a system.
    static void WarnMissing(const char* what);

    void SetMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    int maxVoices() const { return maxVoices_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    AudioBackend& backend() { return *backend_; }

    // Voices of audio sources ------------------------------------------------------
    // Starts `clip` for the source; 0 when the voice limit or the device refuses it.
    // `keepAlive` holds the clip while it plays (may be null when the caller owns it).
    VoiceId StartVoice(const AudioSource& source, const AudioClip& clip,
                       std::shared_ptr<const AudioClip> keepAlive, float volumeScale, bool oneShot,
                       float startTime);
    void StopVoice(VoiceId id);
    void StopVoicesOf(const AudioSource& source);
    void PauseVoicesOf(const AudioSource& source, bool paused);
    // The voice exists and has not ended (paused voices count).
    bool IsVoiceActive(VoiceId id) const;
    // Some voice of the source is sounding: active and not paused.
    bool IsSourceSounding(const AudioSource& source) const;
    float VoicePosition(VoiceId id) const;
    void SeekVoice(VoiceId id, float seconds);
    // Hands the source's current settings to its voices now.
    void RefreshVoicesOf(const AudioSource& source);

    void AfterLateUpdate() override;

private:
    struct Voice {
        VoiceId id = 0;
        ObjectHandle source;
        std::shared_ptr<const AudioClip> keepAlive;
        int priority = 0;
        uint64_t order = 0;  // start order, for "oldest first" among equals
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        VoiceParams params;
    };

    const Voice* Find(VoiceId id) const;
    VoiceParams ParamsFor(const AudioSource& source, const Voice& v) const;
    void Refresh(Voice& v, const AudioSource& source);
    void RemoveAt(size_t index);
    void RemoveEnded();
    // Index of the voice the limit drops first.
    size_t LeastImportant() const;
    void SyncListener();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    int maxVoices_;
    float masterVolume_ = 1;
    uint64_t startCount_ = 0;
    ObjectHandle listener_;
    uint32_t listenerVersion_ = 0;
    bool listenerPlaced_ = false;
    bool warnedDeviceFull_ = false;
};

}  // namespace engine
