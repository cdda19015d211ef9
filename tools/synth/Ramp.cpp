/*
 * Evaluates a ramp at a given moment.
 */
#include "tools/synth/Ramp.h"

#include <cmath>

namespace synth {

double Ramp::At(double t, double span) const {
    const double length = time > 0.0 ? time : span;
    if (IsConstant() || length <= 0.0 || t >= length) return to;
    if (t <= 0.0) return from;
    const double u = t / length;
    if (curve == Curve::Linear) return from + (to - from) * u;
    // Equal times give equal ratios: from 100 to 400, halfway is 200.
    return from * std::pow(to / from, u);
}

}  // namespace synth
