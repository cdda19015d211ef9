#pragma once
// The OpenAL Soft back end: one AL source per voice from a fixed-size pool, one AL
// buffer per clip (made on first play, kept while the clip lives).
//
// Coordinates: the engine's world is left-handed (z into the screen) and OpenAL's is
// right-handed, so z is mirrored on the way in. 2D voices are placed relative to the
// listener on a unit circle in front of it, which is how stereo pan is made; stereo
// clips are panned by turning their channel angles instead.

#include "engine/audio/AudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    // Opens the default device; null (with the reason in `error`) when there is none.
    static std::unique_ptr<OpenAlBackend> Open(int maxVoices, std::string& error);
    ~OpenAlBackend() override;

    const char* name() const override { return "OpenAL"; }
    bool Start(VoiceId id, const AudioClip& clip, const VoiceParams& params, float startTime) override;
    void Apply(VoiceId id, const VoiceParams& params) override;
    void Stop(VoiceId id) override;
    void SetPaused(VoiceId id, bool paused) override;
    bool IsActive(VoiceId id) const override;
    float Position(VoiceId id) const override;
    void Seek(VoiceId id, float seconds) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;
    void SetMasterGain(float gain) override;

    const char* deviceName() const;
    int bufferCount() const { return static_cast<int>(buffers_.size()); }

private:
    struct Voice {
        VoiceId id = 0;
        ALuint source = 0;
        bool stereo = false;
    };
    struct CachedBuffer {
        uint64_t clipId = 0;
        std::weak_ptr<const AudioClip> owner;
        bool shared = false;  // held by a shared_ptr, so `owner` tells when it is gone
        ALuint buffer = 0;
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context, int maxVoices);
    const Voice* Find(VoiceId id) const;
    ALuint TakeSource();
    ALuint BufferFor(const AudioClip& clip);
    void DropDeadBuffers();
    void ApplyTo(const Voice& v, const VoiceParams& p) const;

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    int maxVoices_ = 32;
    bool stereoAngles_ = false;
    bool spatializeControl_ = false;
    std::vector<ALuint> allSources_;
    std::vector<ALuint> freeSources_;
    std::vector<Voice> voices_;
    std::vector<CachedBuffer> buffers_;
};

}  // namespace engine
