/*
 * Rotates a transform part of the way to a wanted rotation, with the step taken as a share of the
 * angle between them.
 */
#include "framework/salvex/framework/LimitedTurn.h"

#include <cmath>

using namespace engine;

namespace Quarnel::Salvex::Framework {

void TurnTowards(Transform& t, const Quaternion& wanted, float maxDegrees) {
    const Quaternion current = t.rotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped. Rounding can
    // push the value above 1, where acos gives NaN, hence the test below.
    const float cosHalf = std::fabs(glm::dot(current, wanted));
    const float apart = cosHalf >= 1 ? 0.f : 2.f * std::acos(cosHalf) * kRad2Deg;
    // Also keeps the division below away from a near-zero angle. Rotations 90 degrees apart with a
    // limit of 30 slerp by 1/3.
    if (apart <= 1e-3f || maxDegrees >= apart)
        t.SetRotation(wanted);
    else
        t.SetRotation(glm::slerp(current, wanted, maxDegrees / apart));
}

}  // namespace Quarnel::Salvex::Framework
