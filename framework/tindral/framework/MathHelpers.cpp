/*
 * Formats a relative increase as text and subtracts two positions.
 */
#include "framework/tindral/framework/MathHelpers.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarnel::Tindral::Framework {

std::string MathHelpers::Dif(float current, float increase, const std::string& suffix) {
    const float percent = ((current + increase) - current) / current * 100.f;
    if (std::isnan(percent)) return "NaN" + suffix;
    if (std::isinf(percent)) return (percent > 0 ? "Infinity" : "-Infinity") + suffix;
    // Rounding first makes 12.5 come out as 13, as in Dif(8, 1, "%"); the format alone rounds that
    // half to the even 12.
    return fmt::format("{:.0f}", std::round(percent)) + suffix;
}

engine::Vector3 MathHelpers::GetVelocity(const engine::Vector3& origin, const engine::Vector3& target) {
    return target - origin;
}

}  // namespace Quarnel::Tindral::Framework
