/*
 * Keeps a table of playing voices in step with the sources that own them and the back end that
 * sounds them. StartVoice makes room under the limit and enters a voice; AfterLateUpdate prunes
 * the table and passes on what changed. Sources are held by handle, so a destroyed one shows up as
 * a failed ObjectTable lookup. The order of the table carries no meaning, because removal moves
 * the last entry into the gap.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/QuietDeviceProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
AudioSystem* current = nullptr;
bool warnedMissing = false;
// Run-wide: an id a source kept from a system that is gone never names a voice of a newer one.
VoiceId nextVoiceId = 1;
}  // namespace

AudioSystem::AudioSystem(int maxVoices, std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>(maxVoices)),
      maxVoices_(std::max(maxVoices, 1)) {
    voices_.reserve(static_cast<size_t>(maxVoices_));
    backend_->SetMasterGain(masterVolume_);
    if (current) Log::Warning("A second AudioSystem was created; new sounds play through it");
    current = this;
    warnedMissing = false;
}

AudioSystem::~AudioSystem() {
    // Dropping a Voice entry does not touch the back end, so each one is stopped explicitly.
    for (const Voice& v : voices_) backend_->Stop(v.id);
    voices_.clear();
    if (World::Exists()) World::Get().RemoveSystem(this);
    if (current == this) current = nullptr;
    warnedMissing = false;
}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless, int maxVoices) {
    if (headless) return std::make_unique<AudioSystem>(maxVoices);
    std::string error;
    std::unique_ptr<OpenAlBackend> openAl;
    {
        const QuietDeviceProbe quiet;
        openAl = OpenAlBackend::Open(maxVoices, error);
    }
    if (!openAl) {
        Log::Warning("No audio device: sound is off ({})", error);
        return std::make_unique<AudioSystem>(maxVoices);
    }
    Log::Info("Audio device: {}", openAl->deviceName());
    return std::make_unique<AudioSystem>(maxVoices, std::move(openAl));
}

AudioSystem* AudioSystem::Current() {
    return current;
}

void AudioSystem::WarnMissing(const char* what) {
    if (warnedMissing) return;
    warnedMissing = true;
    Log::Warning("{} ignored: there is no AudioSystem, sound is off", what);
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
    backend_->SetMasterGain(masterVolume_);
}

// ---- voices ------------------------------------------------------------------------

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    if (id == 0) return nullptr;
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// The source's volume and the voice's own scale multiply: 0.5 and 0.5 give a gain of 0.25. The
// position is filled in only for spatial voices, so moving a 2D source does not make its
// parameters differ. One-shots never loop, even when their source does.
VoiceParams AudioSystem::ParamsFor(const AudioSource& source, const Voice& v) const {
    VoiceParams p;
    p.gain = source.effectiveVolume() * v.volumeScale;
    p.pitch = source.effectivePitch();
    p.pan = source.effectivePan();
    p.spatial = source.isSpatial();
    if (p.spatial) p.position = source.transform()->position();
    p.loop = !v.oneShot && source.loop;
    return p;
}

// Moves the last voice into the gap instead of shifting the rest: removing index 0 from A B C
// leaves C B. Indexes and references into the table must not be relied on afterwards.
void AudioSystem::RemoveAt(size_t index) {
    backend_->Stop(voices_[index].id);
    voices_[index] = std::move(voices_.back());
    voices_.pop_back();
}

void AudioSystem::RemoveEnded() {
    // Runs from the back: the voice moved into slot i has already been checked, so none is
    // skipped.
    for (size_t i = voices_.size(); i-- > 0;) {
        const Voice& v = voices_[i];
        // A voice whose source is gone is cut off even if it still sounds.
        if (!ObjectTable::Get(v.source) || !backend_->IsActive(v.id)) RemoveAt(i);
    }
}

// Needs at least one voice; maxVoices_ is at least 1, so a full table has one. With priorities
// 128, 200, 200 and start orders 5, 7, 6 the result is index 2: 200 beats 128, then the older of
// the two equals wins.
size_t AudioSystem::LeastImportant() const {
    size_t worst = 0;
    for (size_t i = 1; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        const Voice& w = voices_[worst];
        if (v.priority > w.priority || (v.priority == w.priority && v.order < w.order)) worst = i;
    }
    return worst;
}

VoiceId AudioSystem::StartVoice(const AudioSource& source, const AudioClip& clip,
                                std::shared_ptr<const AudioClip> keepAlive, float volumeScale, bool oneShot,
                                float startTime) {
    // Ended voices go first, so they do not count against the limit and cost a playing voice its
    // place.
    RemoveEnded();
    Voice v;
    v.source = source.handle();
    v.keepAlive = std::move(keepAlive);
    v.priority = source.effectivePriority();
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    if (static_cast<int>(voices_.size()) >= maxVoices_) {
        const size_t victim = LeastImportant();
        // A new voice of priority 200 gives up when the worst playing one has 128; one of equal
        // priority replaces the oldest.
        if (voices_[victim].priority < v.priority) return 0;
        // The victim is stopped before the back end is asked for the new voice, and stays stopped
        // if Start then refuses.
        RemoveAt(victim);
    }
    v.id = nextVoiceId++;
    v.order = ++startCount_;
    // ParamsFor reads volumeScale and oneShot from the voice, so both must be set by now.
    v.params = ParamsFor(source, v);
    if (!backend_->Start(v.id, clip, v.params, startTime)) {
        if (!warnedDeviceFull_)
            Log::Warning("The audio device has no voice free: clip '{}' of '{}' does not play", clip.name(),
                         source.name());
        warnedDeviceFull_ = true;
        return 0;
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// An id with no entry, such as 0 or that of a voice already removed, does nothing.
void AudioSystem::StopVoice(VoiceId id) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == id) return RemoveAt(i);
}

void AudioSystem::StopVoicesOf(const AudioSource& source) {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].source == source.handle()) RemoveAt(i);
}

// Affects only voices in the table now; one started later begins unpaused. Voices already in the
// wanted state are skipped, so the back end hears only of changes.
void AudioSystem::PauseVoicesOf(const AudioSource& source, bool paused) {
    for (Voice& v : voices_) {
        if (v.source != source.handle() || v.paused == paused) continue;
        backend_->SetPaused(v.id, paused);
        v.paused = paused;
    }
}

bool AudioSystem::IsVoiceActive(VoiceId id) const {
    return Find(id) && backend_->IsActive(id);
}

bool AudioSystem::IsSourceSounding(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == source.handle() && !v.paused && backend_->IsActive(v.id)) return true;
    return false;
}

float AudioSystem::VoicePosition(VoiceId id) const {
    // The back end is asked only about ids still in the table; any other reads as position 0.
    return Find(id) ? backend_->Position(id) : 0.f;
}

void AudioSystem::SeekVoice(VoiceId id, float seconds) {
    if (Find(id)) backend_->Seek(id, seconds);
}

void AudioSystem::Refresh(Voice& v, const AudioSource& source) {
    // Priority is not part of VoiceParams, so it is taken over before the early return. Otherwise
    // a change of priority alone would not reach LeastImportant.
    v.priority = source.effectivePriority();
    const VoiceParams p = ParamsFor(source, v);
    if (p == v.params) return;
    v.params = p;
    backend_->Apply(v.id, p);
}

void AudioSystem::RefreshVoicesOf(const AudioSource& source) {
    for (Voice& v : voices_)
        if (v.source == source.handle()) Refresh(v, source);
}

// ---- the frame ---------------------------------------------------------------------

void AudioSystem::AfterLateUpdate() {
    RemoveEnded();
    // Every remaining voice's source is alive: RemoveEnded dropped the others.
    for (Voice& v : voices_) Refresh(v, *static_cast<const AudioSource*>(ObjectTable::Get(v.source)));
    SyncListener();
}

void AudioSystem::SyncListener() {
    AudioListener* listener = AudioListener::Current();
    if (!listener) return;
    const Transform* t = listener->transform();
    // Skips the back end call while the same listener has an unmoved transform. The handle is
    // compared as well, because the versions of two different transforms can be equal.
    if (listenerPlaced_ && listener->handle() == listener_ && t->version() == listenerVersion_) return;
    backend_->SetListener(t->position(), t->forward(), t->up());
    listener_ = listener->handle();
    listenerVersion_ = t->version();
    listenerPlaced_ = true;
}

}  // namespace engine
