#pragma once
// ADSR amplitude envelope. The attack rises in a straight line; decay and release fall along an
// exponential-like curve that still lands exactly on its target, which sounds natural for
// percussive sounds and leaves no step at the end.

namespace synth {

struct AdsrSpec {
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 1.0;
    double release = 0.02;
};

class Envelope {
public:
    // `gate` is how long the note is held before its release starts.
    Envelope(const AdsrSpec& spec, double gate) : spec_(spec), gate_(gate) {}

    double At(double t) const;
    // Gate plus release: after this the envelope is silent.
    double Length() const { return gate_ + spec_.release; }

private:
    double Held(double t) const;

    AdsrSpec spec_;
    double gate_;
};

}  // namespace synth
