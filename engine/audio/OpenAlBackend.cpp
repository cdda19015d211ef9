/*
 * Maps voice ids to OpenAL sources and clips to OpenAL buffers. Starting a voice finds or uploads
 * the clip's buffer, takes a source from the pool, configures it and plays it; stopping detaches
 * the buffer and returns the source for reuse. The other voice calls look the id up and do
 * nothing, or report inactive or zero, when it is unknown. AL calls act on the current context,
 * which Open sets up before the constructor runs and the destructor gives up last.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/core/Log.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Distances the way a typical engine's default rolloff feels: full volume within one
// unit, then falling with 1/distance, no further fall beyond 500 units.
constexpr float kReferenceDistance = 1;
constexpr float kMaxDistance = 500;
constexpr float kHalfStereoSpread = 0.5235988f;  // 30 degrees: the usual channel angle
constexpr float kQuarterTurn = 1.5707964f;

Vector3 ToAl(const Vector3& v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

// Each failure releases what was already acquired, context before device, so the caller gets
// either a complete back end or null.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(int maxVoices, std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no OpenAL device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context may exist and still fail to become current, which is why the cleanup below tests
    // it separately.
    if (!context || !alcMakeContextCurrent(context)) {
        error = "cannot create an OpenAL context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, maxVoices));
}

// Needs the context to be current already, as the distance model and the extension queries belong
// to it. The limit is raised to at least 1; sources are not created here but one by one in
// TakeSource.
OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, int maxVoices)
    : device_(device), context_(context), maxVoices_(std::max(maxVoices, 1)) {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    stereoAngles_ = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
    spatializeControl_ = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    allSources_.reserve(static_cast<size_t>(maxVoices_));
    freeSources_.reserve(static_cast<size_t>(maxVoices_));
    voices_.reserve(static_cast<size_t>(maxVoices_));
}

// The order matters: OpenAL refuses to delete a buffer that is attached to a source, so sources go
// first. The context must stop being current before it is destroyed, and the device can close only
// once its context is gone.
OpenAlBackend::~OpenAlBackend() {
    for (ALuint s : allSources_) alSourceStop(s);
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    for (const CachedBuffer& b : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

const char* OpenAlBackend::deviceName() const {
    return alcGetString(device_, ALC_DEVICE_SPECIFIER);
}

const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Reuses a returned source before creating one, and returns 0 when the limit is reached or the
// device refuses. A reused source still carries its last voice's settings, so Start has to set it
// up again.
ALuint OpenAlBackend::TakeSource() {
    if (!freeSources_.empty()) {
        const ALuint s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    if (static_cast<int>(allSources_.size()) >= maxVoices_) return 0;
    // Clears any older error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;  // the device has no more voices
    allSources_.push_back(s);
    return s;
}

// Clips not held by a shared_ptr have an owner that always reads as expired; the shared flag keeps
// their buffers from being deleted while in use.
void OpenAlBackend::DropDeadBuffers() {
    // A clip that is gone plays nowhere: voices keep their clip alive while they play and
    // detach the buffer when they stop, so its buffer can go.
    auto dead = [](const CachedBuffer& b) { return b.shared && b.owner.expired(); };
    for (const CachedBuffer& b : buffers_)
        if (dead(b)) alDeleteBuffers(1, &b.buffer);
    buffers_.erase(std::remove_if(buffers_.begin(), buffers_.end(), dead), buffers_.end());
}

ALuint OpenAlBackend::BufferFor(const AudioClip& clip) {
    for (const CachedBuffer& b : buffers_)
        if (b.clipId == clip.id()) return b.buffer;
    // Sweeping happens only when a new buffer is about to be made, so replaying a cached clip does
    // not pay for it.
    DropDeadBuffers();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL wants the size in bytes: 1000 stereo frames are 2000 values, or 4000 bytes.
    alBufferData(buffer, format, clip.data().data(),
                 static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("OpenAL refused the sound data of clip '{}'", clip.name());
        return 0;
    }
    std::weak_ptr<const AudioClip> owner = clip.weak_from_this();
    const bool shared = !owner.expired();
    buffers_.push_back({clip.id(), std::move(owner), shared, buffer});
    return buffer;
}

// Both the spatial and the 2D path write the relative flag, position and rolloff, because the
// source may last have been used the other way.
void OpenAlBackend::ApplyTo(const Voice& v, const VoiceParams& p) const {
    const ALuint s = v.source;
    alSourcef(s, AL_GAIN, std::max(p.gain, 0.f));
    alSourcef(s, AL_PITCH, std::max(p.pitch, 0.f));
    alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    if (p.spatial) {
        const Vector3 at = ToAl(p.position);
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(s, AL_POSITION, at.x, at.y, at.z);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1);
        // Without this, OpenAL would play a stereo buffer without placing it in the world.
        if (spatializeControl_) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
        return;
    }
    const float pan = std::clamp(p.pan, -1.f, 1.f);
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // Keeps the point on the unit circle, with -z in front: pan 0.6 gives (0.6, 0, -0.8). The
    // clamp above keeps the root's argument from going negative.
    alSource3f(s, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    if (spatializeControl_) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, AL_AUTO_SOFT);
    if (v.stereo && stereoAngles_) {
        // Angles count counter-clockwise (to the left); panning right turns both channels right.
        const float turn = -pan * (kQuarterTurn - kHalfStereoSpread);
        // Pan 1 turns by -60 degrees: the left channel goes from 30 to -30 and the right from -30
        // to -90, straight to the right. Pan 0 leaves the usual 30 and -30.
        const ALfloat angles[2] = {kHalfStereoSpread + turn, -kHalfStereoSpread + turn};
        alSourcefv(s, AL_STEREO_ANGLES, angles);
    }
}

// The voice is listed only after both a buffer and a source were obtained, so a false result
// leaves no voice behind. A buffer uploaded before the source ran out stays cached for the next
// try.
bool OpenAlBackend::Start(VoiceId id, const AudioClip& clip, const VoiceParams& params, float startTime) {
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return false;
    const ALuint source = TakeSource();
    if (!source) return false;
    const Voice v{id, source, clip.channels() == 2};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
    ApplyTo(v, params);
    // Set before playing, so the sound begins at this offset instead of jumping there.
    alSourcef(source, AL_SEC_OFFSET, std::clamp(startTime, 0.f, clip.length()));
    alSourcePlay(source);
    voices_.push_back(v);
    return true;
}

void OpenAlBackend::Apply(VoiceId id, const VoiceParams& params) {
    if (const Voice* v = Find(id)) ApplyTo(*v, params);
}

void OpenAlBackend::Stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // The buffer can be detached only from a source that is not playing or paused, so the stop
    // comes first.
    alSourceStop(it->source);
    alSourcei(it->source, AL_BUFFER, 0);  // lets the clip's buffer go once the clip does
    freeSources_.push_back(it->source);
    *it = voices_.back();
    voices_.pop_back();
}

void OpenAlBackend::SetPaused(VoiceId id, bool paused) {
    const Voice* v = Find(id);
    if (!v) return;
    if (paused) {
        alSourcePause(v->source);
        return;
    }
    // Playing a source that already plays would restart it from the beginning, and a finished one
    // would sound again, so only a paused source is resumed.
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(v->source);
}

bool OpenAlBackend::IsActive(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return false;
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A source that reached its end reports stopped and so inactive, but it keeps its place in the
    // pool's limit until Stop is called.
    return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlBackend::Position(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlBackend::Seek(VoiceId id, float seconds) {
    if (const Voice* v = Find(id)) alSourcef(v->source, AL_SEC_OFFSET, std::max(seconds, 0.f));
}

void OpenAlBackend::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) {
    const Vector3 p = ToAl(position);
    const Vector3 f = ToAl(forward);
    const Vector3 u = ToAl(up);
    // OpenAL expects the forward vector first and then the up vector in one array of six.
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, std::max(gain, 0.f));
}

}  // namespace engine
