/*
 * Two stateless motion formulas; the only thing carried between calls is the velocity the caller
 * keeps for SmoothDamp.
 */
#include "engine/ui/UiMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    // The exponential decay of the spring, approximated by its Taylor polynomial.
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (output > target)) {
        // Reached when the step lands on or beyond the target; dropping the speed as well keeps
        // the next call from carrying on past it.
        output = target;
        velocity = 0;
    }
    return output;
}

float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The fraction approaches 1 but stays below it. A stretch of 100 in a view of 100 gives (1 -
    // 1/1.55) * 100, about 35.5.
    const float magnitude = (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

}  // namespace engine
