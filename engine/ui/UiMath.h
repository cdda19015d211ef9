#pragma once
// Motion helpers of the scrolling widgets.

namespace engine {

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds; `velocity` carries the speed from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// How far content dragged `overStretch` past its end actually moves: less and less the
// further it goes, never more than `viewSize`.
float RubberDelta(float overStretch, float viewSize);

}  // namespace engine
