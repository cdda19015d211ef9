/*
 * Moves a position along a path that Capture builds once from the start and the waypoints, and
 * that Apply then samples.
 */
#include "engine/tween/PathTween.h"

namespace engine {

void PathTween::Setup(TweenTarget property, const std::vector<Vector3>& waypoints, float duration,
                      PathType type, PathMode mode, int resolution) {
    property_ = std::move(property);
    waypoints_.assign(waypoints.begin(), waypoints.end());
    duration_ = std::max(duration, 0.f);
    type_ = type;
    mode_ = mode;
    resolution_ = resolution;
    SetTarget(property_.owner());
}

void PathTween::Capture() {
    // Relative waypoints are shifted in place below, so a second run would add the start twice.
    // With a start x of 1, a waypoint x of 2 becomes 3.
    if (captured_ || !property_.alive()) return;
    captured_ = true;
    const Vector3 start(property_.Read());
    if (relative_)
        for (Vector3& w : waypoints_) w += start;
    path_.Build(start, waypoints_, type_, mode_, resolution_);
}

void PathTween::Apply(float eased, int increment) {
    Vector3 p = path_.PointAt(eased);
    // Each finished incremental loop shifts the path by its end minus its start: for x from 0 to
    // 5, increment 2 adds 10.
    if (increment > 0 && path_.nodeCount() > 0)
        p += (path_.node(path_.nodeCount() - 1) - path_.node(0)) * static_cast<float>(increment);
    property_.Write(Vector4(p, 0.f));
}

void PathTween::ResetState() {
    Tween::ResetState();
    property_.Clear();
    waypoints_.clear();
    type_ = PathType::Linear;
    mode_ = PathMode::Full3D;
    resolution_ = 10;
    captured_ = false;
}

}  // namespace engine
