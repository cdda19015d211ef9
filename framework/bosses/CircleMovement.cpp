/*
 * Each update derives the local position afresh from game time, replacing whatever was there, and
 * holds local y at 0.
 */
#include "framework/bosses/CircleMovement.h"

#include "engine/core/Time.h"

#include <cmath>

using namespace engine;

SL_REFLECT(Corvane::CircleMovement) {
    using C = Corvane::CircleMovement;
    t.Field("radius", &C::radius).Field("rate", &C::rate);
}

namespace Corvane {

void CircleMovement::Update() {
    // Kept in double so the angle stays fine-grained late on.
    const double phase = Time::timeAsDouble() * rate;
    transform()->SetLocalPosition(
        {radius * static_cast<float>(std::cos(phase)), 0, radius * static_cast<float>(std::sin(phase))});
}

}  // namespace Corvane
