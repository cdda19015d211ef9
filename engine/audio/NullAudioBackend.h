#pragma once
// The back end without a device: keeps every voice's play state and position exactly,
// on the engine's real-time clock (virtual in headless runs), so the game behaves the
// same with or without a sound card.

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(int expectedVoices = 32);

    const char* name() const override { return "null"; }
    bool Start(VoiceId id, const AudioClip& clip, const VoiceParams& params, float startTime) override;
    void Apply(VoiceId id, const VoiceParams& params) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    bool IsActive(VoiceId id) const override;
    float Position(VoiceId id) const override;
    void Seek(VoiceId id, float seconds) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;
    void SetMasterGain(float gain) override { masterGain_ = gain; }

    // What a device would have been told, for inspection.
    const VoiceParams* ParamsOf(VoiceId id) const;
    float masterGain() const { return masterGain_; }
    const Vector3& listenerPosition() const { return listenerPosition_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        VoiceId id = 0;
        double length = 0;
        double position = 0;  // at `clock`, not wrapped
        double clock = 0;     // real time the position was taken at
        bool paused = false;
        VoiceParams params;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Brings the stored position up to now, wrapping looped voices.
    static void Settle(Voice& v, double now);
    static double RawPosition(const Voice& v, double now);

    std::vector<Voice> voices_;
    float masterGain_ = 1;
    Vector3 listenerPosition_{0, 0, 0};
};

}  // namespace engine
