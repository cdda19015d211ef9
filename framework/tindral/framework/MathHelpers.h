#pragma once
// A percentage text and a difference vector.

#include "engine/core/Math.h"

#include <string>

namespace Quarnel::Tindral::Framework {

class MathHelpers {
public:
    MathHelpers() = delete;

    // The increase as a whole-number percentage of `current` (halves round away from 0),
    // followed by `suffix`: Dif(4, 1, "%") is "25%". A `current` of 0 gives "Infinity",
    // "-Infinity" or "NaN".
    static std::string Dif(float current, float increase, const std::string& suffix);
    // target - origin, not normalised.
    static engine::Vector3 GetVelocity(const engine::Vector3& origin, const engine::Vector3& target);
};

}  // namespace Quarnel::Tindral::Framework
