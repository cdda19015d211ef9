#pragma once
// A sweepable parameter: a value moving from `from` to `to`, then holding `to`.

namespace synth {

enum class Curve { Linear, Exponential };

struct Ramp {
    double from = 0.0;
    double to = 0.0;
    Curve curve = Curve::Exponential;
    // Seconds to reach `to`; 0 spreads the sweep over the whole voice or sound it belongs to.
    double time = 0.0;

    static Ramp Constant(double value) { return Ramp{value, value, Curve::Linear, 0.0}; }
    bool IsConstant() const { return from == to; }
    // The value `t` seconds in, where `span` is the length of what the ramp belongs to.
    double At(double t, double span) const;
};

}  // namespace synth
