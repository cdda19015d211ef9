#pragma once
// One voice: an oscillator with a pitch sweep and vibrato, shaped by an envelope and its own
// effects. Sounds place voices directly; songs place an instrument's voices for every note.

#include "tools/synth/EffectSpec.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Ramp.h"

#include <cstdint>
#include <vector>

namespace synth {

struct VoiceSpec {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    // When a one-shot voice starts and how long it is held (seconds); songs set both per note.
    double start = 0.0;
    double length = 0.1;
    Ramp pitch = Ramp::Constant(440.0);
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  // semitones either way
    AdsrSpec envelope;
    double gain = 1.0;
    std::vector<EffectSpec> effects;
};

// How one placement of a voice is played.
struct VoiceNote {
    double gate = 0.1;
    double pitchScale = 1.0;  // multiplies the whole pitch sweep, so a note keeps the sweep's shape
    double gain = 1.0;
    uint64_t seed = 0;
};

// Gate plus release, in seconds.
double VoiceLength(const VoiceSpec& voice, double gate);

// The voice from its start to the end of its release, at `rate` samples a second.
std::vector<float> RenderVoice(const VoiceSpec& voice, const VoiceNote& note, double rate);

}  // namespace synth
