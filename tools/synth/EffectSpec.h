#pragma once
// What a recipe asks of one processing stage of a voice, a track or a whole sound.

#include "tools/synth/Ramp.h"

#include <variant>
#include <vector>

namespace synth {

enum class FilterKind { Lowpass, Highpass, Bandpass, Lowpass1, Highpass1 };

struct FilterSpec {
    FilterKind kind = FilterKind::Lowpass;
    Ramp cutoff = Ramp::Constant(1000.0);
    double q = 0.7071;
};

struct DistortSpec {
    double drive = 2.0;
    double mix = 1.0;
};

struct BitcrushSpec {
    int bits = 8;
    int hold = 1;
};

struct EchoSpec {
    double time = 0.2;
    double feedback = 0.3;
    double mix = 0.3;
};

using EffectSpec = std::variant<FilterSpec, DistortSpec, BitcrushSpec, EchoSpec>;

// True when some stage changes over time, which a looping sound cannot have: the sweep would
// jump back at the loop point.
bool HasSweep(const std::vector<EffectSpec>& effects);

}  // namespace synth
