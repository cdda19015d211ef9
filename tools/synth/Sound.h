#pragma once
// Everything needed to render one named sound.

#include "tools/synth/EffectSpec.h"
#include "tools/synth/Song.h"
#include "tools/synth/Voice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth {

struct FadeSpec {
    double in = 0.001;
    double out = 0.01;
};

struct SoundSpec {
    std::string name;
    int rate = 44100;
    // Seconds; 0 lasts until the last voice ends, or for the song's length when looping.
    double duration = 0.0;
    // The loudest sample is brought to this level (dB below full scale).
    double peakDb = -1.5;
    // A loop wraps every tail past its end round to its start and gets no fades, so it repeats
    // without a seam.
    bool loop = false;
    uint64_t seed = 0;
    FadeSpec fade;
    std::vector<VoiceSpec> voices;
    std::optional<SongSpec> song;
    std::vector<EffectSpec> effects;
};

}  // namespace synth
