#pragma once
// The tween factories. Each creates a tween in TweenSystem::Current() that starts
// playing at the system's next update and takes its start value then (after any delay).
// Default easing is OutQuad (Linear for sequences). With no system, or with no target,
// they log a warning and return an inert handle.

#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPath.h"

#include <functional>
#include <vector>

namespace engine {

class Tintable;
class Transform;

// Positions: world, local, or one axis of either.
TweenHandle DoMove(Transform* target, const Vector3& end, float duration);
TweenHandle DoLocalMove(Transform* target, const Vector3& end, float duration);
TweenHandle DoMoveX(Transform* target, float end, float duration);
TweenHandle DoMoveY(Transform* target, float end, float duration);
TweenHandle DoLocalMoveX(Transform* target, float end, float duration);
TweenHandle DoLocalMoveY(Transform* target, float end, float duration);

// Local scale; the float form scales every axis to the same value.
TweenHandle DoScale(Transform* target, const Vector3& end, float duration);
TweenHandle DoScale(Transform* target, float end, float duration);

// World rotation to Euler angles in degrees, each axis the short way round (relative:
// turns by the angles as given, so 360 is a full turn).
TweenHandle DoRotate(Transform* target, const Vector3& endEuler, float duration);

TweenHandle DoColor(Tintable* target, const Color& end, float duration);
TweenHandle DoFade(Tintable* target, float endAlpha, float duration);

// Punches swing the local position or scale along `punch` and back; shakes jitter them
// within ±strength. Both end where they started.
TweenHandle DoPunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
TweenHandle DoPunchScale(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.f);
TweenHandle DoShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                            bool fadeOut = true);
TweenHandle DoShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                         bool fadeOut = true);

// Any float, through a getter (read once, when the tween starts) and a setter. Give it
// a target with SetTarget so that it stops when the object behind the setter goes.
TweenHandle DoFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);

// The world (or local) position along a path from where the transform is when the tween
// starts, through every waypoint, at constant speed.
TweenHandle DoPath(Transform* target, const std::vector<Vector3>& waypoints, float duration,
                   PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
TweenHandle DoLocalPath(Transform* target, const std::vector<Vector3>& waypoints, float duration,
                        PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                        int resolution = 10);

SequenceHandle CreateSequence();

}  // namespace engine
