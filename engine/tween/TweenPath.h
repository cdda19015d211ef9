#pragma once
// A path through points, walked at constant speed: positions are looked up by the
// fraction of the path's length travelled, not by the curve parameter, so a tween moves
// equally fast along short and long segments.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through the points
};

// The plane the path moves in. The 2D modes keep the start's out-of-plane coordinate
// (z for Sidescroller2D, y for TopDown2D) for every point; Full3D uses the points as
// they are.
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

class TweenPath {
public:
    // A path from `start` through every waypoint in order. `resolution` is the number
    // of samples per curved segment used to measure its length.
    void Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, PathMode mode,
               int resolution);

    // The point reached after `fraction` (clamped to [0, 1]) of the length.
    Vector3 PointAt(float fraction) const;
    float length() const { return cumulative_.empty() ? 0.f : cumulative_.back(); }

    // Node 0 is the start, node i the i-th waypoint (after the plane of the mode is applied).
    size_t nodeCount() const { return nodes_.size(); }
    const Vector3& node(size_t i) const { return nodes_[i]; }
    // The fraction of the length at which the path passes node i.
    float NodeFraction(size_t i) const;

private:
    size_t segmentCount() const { return nodes_.empty() ? 0 : nodes_.size() - 1; }
    const Vector3& Before(size_t segment) const;
    const Vector3& After(size_t segment) const;
    Vector3 SegmentPoint(size_t segment, float t) const;
    Vector3 SegmentTangent(size_t segment, float t) const;
    // Length of the segment between two of its parameters.
    float ArcLength(size_t segment, float from, float to) const;
    // The parameter in [from, to] that lies `distance` along the curve from `from`.
    float ParameterAt(size_t segment, float from, float to, float guess, float distance) const;

    std::vector<Vector3> nodes_;
    // Arc length from the start to each sample: samplesPerSegment_ samples per segment
    // (each measured by Simpson's rule on a curve), plus the start.
    std::vector<float> cumulative_;
    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
};

}  // namespace engine

SL_ENUM(engine::PathType, {"Linear", 0}, {"CatmullRom", 1})
SL_ENUM(engine::PathMode, {"Full3D", 0}, {"TopDown2D", 1}, {"Sidescroller2D", 2})
