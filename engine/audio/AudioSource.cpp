/*
 * Turns a scene object's sound settings and calls into requests to the current AudioSystem. The
 * voices live in that system; the source keeps just the id of its main voice and the offset for
 * the next Play. Starting a sound without a system logs a warning, while the other calls then
 * change only the source's own state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SL_REFLECT(AudioSource) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("panStereo", &AudioSource::panStereo);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("priority", &AudioSource::priority);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.f : std::clamp(volume, 0.f, 1.f);
}
// Negative speeds become 0, which holds the play position instead of running backwards.
float AudioSource::effectivePitch() const {
    return std::max(pitch, 0.f);
}
float AudioSource::effectivePan() const {
    return std::clamp(panStereo, -1.f, 1.f);
}
int AudioSource::effectivePriority() const {
    return std::clamp(priority, kMostImportant, kLeastImportant);
}

// `what` names the refused call in the log. A disabled source warns on each attempt, a missing
// system only once.
bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Log::Warning("{} on '{}' ignored: the audio source is disabled", what, name());
        return false;
    }
    if (!AudioSystem::Current()) {
        AudioSystem::WarnMissing(what);
        return false;
    }
    return true;
}

void AudioSource::OnEnable() {
    // The flag is set even when nothing plays, so the first enable is the one chance for
    // playOnAwake; enabling the source again later stays silent.
    if (playedOnAwake_) return;
    playedOnAwake_ = true;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!clip || !CanPlay("Play")) return;
    AudioSystem* audio = AudioSystem::Current();
    // Only the old main voice is stopped, so one-shots survive a restart.
    audio->StopVoice(mainVoice_);
    // After a Pause the one-shots are still held; this lets them go on together with the new main
    // voice.
    audio->PauseVoicesOf(*this, false);
    // Passing clip.ptr keeps the clip alive while it plays, even if the field is reassigned. The
    // id is 0 when the voice is refused.
    mainVoice_ = audio->StartVoice(*this, *clip.get(), clip.ptr, 1, false, startTime_);
    // The offset serves one Play; the next starts from the beginning unless SetTime is called
    // again.
    startTime_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("PlayOneShot on '{}' was given no clip", name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // lock() gives null for a clip that no shared_ptr owns; the caller must then keep it alive
    // until the voice is gone. A negative scale becomes 0, but one above 1 is passed on.
    AudioSystem::Current()->StartVoice(*this, *oneShotClip, oneShotClip->weak_from_this().lock(),
                                       std::max(volumeScale, 0.f), true, 0);
}

void AudioSource::Stop() {
    startTime_ = 0;
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoicesOf(*this);
    mainVoice_ = 0;
}

void AudioSource::Pause() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->PauseVoicesOf(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->PauseVoicesOf(*this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::Current();
    return audio && audio->IsSourceSounding(*this);
}

// With no active main voice this reports where the next Play would begin, so a time set while
// stopped reads back.
float AudioSource::time() const {
    const AudioSystem* audio = AudioSystem::Current();
    if (audio && audio->IsVoiceActive(mainVoice_)) return audio->VoicePosition(mainVoice_);
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the time becomes 0. Asking for 10 seconds in a 4 second clip gives 4.
    seconds = std::clamp(seconds, 0.f, clip ? clip->length() : 0.f);
    AudioSystem* audio = AudioSystem::Current();
    if (audio && audio->IsVoiceActive(mainVoice_)) {
        audio->SeekVoice(mainVoice_, seconds);
        return;
    }
    startTime_ = seconds;
}

void AudioSource::Refresh() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->RefreshVoicesOf(*this);
}

// Stores the value as given, as the other setters do; clamping happens when the voices read the
// effective settings.
void AudioSource::SetVolume(float v) {
    volume = v;
    Refresh();
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    Refresh();
}

void AudioSource::SetPanStereo(float p) {
    panStereo = p;
    Refresh();
}

void AudioSource::SetMute(bool m) {
    mute = m;
    Refresh();
}

void AudioSource::SetLoop(bool l) {
    loop = l;
    Refresh();
}

void AudioSource::DumpState(Json& out) const {
    out["isPlaying"] = isPlaying();
    out["time"] = time();
}

}  // namespace engine
