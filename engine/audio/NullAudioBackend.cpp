/*
 * Plays voices by arithmetic: each one stores a position and the clock time it was taken at, and
 * the current position is worked out on demand from the elapsed time and the pitch. Whatever
 * changes the rate of advance must first fold the elapsed time into the stored position, so Apply
 * and SetPaused settle the voice before they write. Queries leave the stored state alone, and a
 * voice that has run out stays in the list until Stop removes it.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
double Now() {
    return Time::realtimeAsDouble();
}
}  // namespace

NullAudioBackend::NullAudioBackend(int expectedVoices) {
    voices_.reserve(static_cast<size_t>(std::max(expectedVoices, 1)));
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
    return const_cast<NullAudioBackend*>(this)->Find(id);
}

// From position 2 at clock 10, pitch 1.5 gives 5 at time 12. A negative pitch counts as 0 and
// holds the voice still. The result is neither wrapped nor cut at the clip's end; callers do that.
double NullAudioBackend::RawPosition(const Voice& v, double now) {
    if (v.paused) return v.position;
    return v.position + (now - v.clock) * std::max(v.params.pitch, 0.f);
}

void NullAudioBackend::Settle(Voice& v, double now) {
    v.position = RawPosition(v, now);
    // With a zero length fmod would give NaN, which would then stick in the stored position.
    if (v.params.loop && v.length > 0) v.position = std::fmod(v.position, v.length);
    // The clock moves on for a paused voice too, so the time spent paused is not counted when it
    // resumes.
    v.clock = now;
}

bool NullAudioBackend::Start(VoiceId id, const AudioClip& clip, const VoiceParams& params, float startTime) {
    Voice v;
    v.id = id;
    v.length = static_cast<double>(clip.samples()) / clip.frequency();
    v.position = std::clamp<double>(startTime, 0, v.length);
    v.clock = Now();
    v.params = params;
    voices_.push_back(v);
    return true;
}

void NullAudioBackend::Apply(VoiceId id, const VoiceParams& params) {
    Voice* v = Find(id);
    if (!v) return;
    Settle(*v, Now());  // the old pitch holds up to now, the new one from now on
    v->params = params;
}

// The last voice fills the gap, so the order changes and pointers from Find stop being valid.
void NullAudioBackend::Stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    *it = voices_.back();
    voices_.pop_back();
}

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    Voice* v = Find(id);
    if (!v || v->paused == paused) return;
    Settle(*v, Now());
    v->paused = paused;
}

bool NullAudioBackend::IsActive(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return false;
    // A paused voice keeps its frozen position, so it stays active if it was paused before the
    // end.
    return v->params.loop || RawPosition(*v, Now()) < v->length;
}

float NullAudioBackend::Position(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    const double p = RawPosition(*v, Now());
    if (v->params.loop && v->length > 0) return static_cast<float>(std::fmod(p, v->length));
    return static_cast<float>(std::min(p, v->length));
}

void NullAudioBackend::Seek(VoiceId id, float seconds) {
    Voice* v = Find(id);
    if (!v) return;
    v->position = std::clamp<double>(seconds, 0, v->length);
    v->clock = Now();
}

void NullAudioBackend::SetListener(const Vector3& position, const Vector3&, const Vector3&) {
    listenerPosition_ = position;
}

const VoiceParams* NullAudioBackend::ParamsOf(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? &v->params : nullptr;
}

}  // namespace engine
