/*
 * Renders one note of one voice: each sample is the oscillator's output at the swept, scaled and
 * vibrato-bent frequency, times envelope and gain. The voice's effects then run over the whole
 * buffer, after the envelope has shaped it.
 */
#include "tools/synth/Voice.h"

#include "tools/synth/EffectChain.h"

#include <cmath>
#include <numbers>

namespace synth {

double VoiceLength(const VoiceSpec& voice, double gate) {
    return gate + voice.envelope.release;
}

std::vector<float> RenderVoice(const VoiceSpec& voice, const VoiceNote& note, double rate) {
    const Envelope envelope(voice.envelope, note.gate);
    const double span = envelope.Length();
    // Rounded up to keep a partial last sample: 0.25 s at 22050 is 5512.5, giving 5513.
    std::vector<float> samples(static_cast<size_t>(std::ceil(span * rate)));
    Oscillator oscillator(voice.wave, voice.duty, note.seed);
    const double level = voice.gain * note.gain;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double frequency = voice.pitch.At(t, span) * note.pitchScale;
        if (voice.vibratoDepth > 0.0) {
            const double wobble = std::sin(2.0 * std::numbers::pi * voice.vibratoRate * t);
            // Twelve semitones double the frequency, so a depth of 12 swings between half and
            // twice the pitch.
            frequency *= std::exp2(voice.vibratoDepth * wobble / 12.0);
        }
        samples[i] = static_cast<float>(oscillator.Next(frequency, rate) * envelope.At(t) * level);
    }
    ApplyEffects(samples, voice.effects, rate, false);
    return samples;
}

}  // namespace synth
