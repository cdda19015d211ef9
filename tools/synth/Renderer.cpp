/*
 * Renders a sound description into one run of float samples. The length is settled first; then the
 * sound's own voices and each track are mixed into separate buses of that length. A track's
 * effects run on its own bus, the sound's effects on the sum. Fading follows the effects so that
 * it covers their output too, and normalising comes last so that the peak holds for the finished
 * sound.
 */
#include "tools/synth/Renderer.h"

#include "tools/synth/EffectChain.h"
#include "tools/synth/Random.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Adds a voice into a bus; a loop wraps what runs past its end round to the start.
void MixInto(std::vector<float>& bus, const std::vector<float>& voice, size_t start, bool loop) {
    const size_t length = bus.size();
    if (length == 0) return;
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t at = start + i;
        if (at >= length) {
            if (!loop) return;
            // In a loop of 100 samples, a voice of 30 starting at 90 puts its last 20 at 0 to 19.
            at %= length;
        }
        bus[at] += voice[i];
    }
}

// Renders placements into a bus, each with its own noise seed.
class Mixer {
public:
    Mixer(const SoundSpec& sound, size_t frames) : sound_(sound), frames_(frames) {}

    std::vector<float> Mix(std::vector<Placement> placements) {
        std::vector<float> bus(frames_);
        for (Placement& placement : placements) {
            // The count runs on across Mix calls, so the sound's own voices take the first seeds
            // and the tracks follow. Changing the order of the calls changes the noise.
            placement.note.seed = Xorshift::Derive(sound_.seed, nextVoice_++);
            const auto voice = RenderVoice(*placement.voice, placement.note, sound_.rate);
            const auto start = static_cast<size_t>(std::llround(placement.start * sound_.rate));
            MixInto(bus, voice, start, sound_.loop);
        }
        return bus;
    }

private:
    const SoundSpec& sound_;
    size_t frames_;
    uint64_t nextVoice_ = 0;
};

// The placements point into `sound.voices`, so they must not outlive `sound`. The seed of 0 is a
// placeholder that Mix overwrites.
std::vector<Placement> OneShots(const SoundSpec& sound) {
    std::vector<Placement> placements;
    for (const VoiceSpec& voice : sound.voices)
        placements.push_back({&voice, voice.start, {voice.length, 1.0, 1.0, 0}});
    return placements;
}

// A stated duration wins, then a looping song's length; otherwise the sound lasts until its last
// voice ends.
size_t FrameCount(const SoundSpec& sound) {
    if (sound.duration > 0.0) return static_cast<size_t>(std::llround(sound.duration * sound.rate));
    if (sound.loop && sound.song)
        return static_cast<size_t>(std::llround(SongSeconds(*sound.song) * sound.rate));
    double end = 0.0;
    for (const Placement& p : OneShots(sound))
        end = std::max(end, p.start + VoiceLength(*p.voice, p.note.gate));
    if (sound.song) {
        for (const TrackSpec& track : sound.song->tracks) {
            for (const Placement& p : ScheduleTrack(*sound.song, track)) {
                end = std::max(end, p.start + VoiceLength(*p.voice, p.note.gate));
            }
        }
    }
    // Rounds up so that the last voice keeps its final partial sample.
    return static_cast<size_t>(std::ceil(end * sound.rate));
}

// `from` must be at least as long as `into`; here both have the mixer's frame count.
void AddInto(std::vector<float>& into, const std::vector<float>& from) {
    for (size_t i = 0; i < into.size(); ++i) into[i] += from[i];
}

void Fade(std::vector<float>& samples, const FadeSpec& fade, double rate) {
    // Limiting each fade to half the sound keeps the two from overlapping.
    const size_t half = samples.size() / 2;
    const size_t in = std::min(half, static_cast<size_t>(std::llround(fade.in * rate)));
    const size_t out = std::min(half, static_cast<size_t>(std::llround(fade.out * rate)));
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    // The last sample reaches zero exactly, so the sound never ends on a step.
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Normalise(std::vector<float>& samples, double peakDb) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Silence has no peak to scale by and would divide by zero.
    if (peak == 0.0f) return;
    const auto scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : samples) s *= scale;
}

}  // namespace

std::vector<float> RenderSound(const SoundSpec& sound) {
    const size_t frames = FrameCount(sound);
    Mixer mixer(sound, frames);
    std::vector<float> mix = mixer.Mix(OneShots(sound));
    if (sound.song) {
        for (const TrackSpec& track : sound.song->tracks) {
            std::vector<float> bus = mixer.Mix(ScheduleTrack(*sound.song, track));
            ApplyEffects(bus, track.effects, sound.rate, sound.loop);
            AddInto(mix, bus);
        }
    }
    ApplyEffects(mix, sound.effects, sound.rate, sound.loop);
    // A loop is left unfaded because its end runs straight into its start.
    if (!sound.loop) Fade(mix, sound.fade, sound.rate);
    Normalise(mix, sound.peakDb);
    return mix;
}

}  // namespace synth
