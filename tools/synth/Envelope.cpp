/*
 * Computes the envelope level directly from the time since the note began, keeping no running
 * state, so times can be asked for in any order.
 */
#include "tools/synth/Envelope.h"

#include <cmath>

namespace synth {
namespace {

constexpr double kSteepness = 5.0;

// Falls from 1 at u = 0 to exactly 0 at u = 1, quickly at first.
double Fall(double u) {
    if (u >= 1.0) return 0.0;
    const double floor = std::exp(-kSteepness);
    // Subtracting the floor and rescaling makes the curve end on 0 exactly; halfway it is already
    // down to about 0.076.
    return (std::exp(-kSteepness * u) - floor) / (1.0 - floor);
}

}  // namespace

double Envelope::Held(double t) const {
    if (t < spec_.attack) return t / spec_.attack;
    const double intoDecay = t - spec_.attack;
    if (intoDecay < spec_.decay) return spec_.sustain + (1.0 - spec_.sustain) * Fall(intoDecay / spec_.decay);
    return spec_.sustain;
}

double Envelope::At(double t) const {
    if (t < 0.0) return 0.0;
    if (t < gate_) return Held(t);
    if (spec_.release <= 0.0) return 0.0;
    // The release starts from the level reached at the gate, so a note let go halfway through its
    // attack fades from 0.5 without a jump.
    return Held(gate_) * Fall((t - gate_) / spec_.release);
}

}  // namespace synth
