/*
 * Stores a path as nodes plus a table of running arc lengths, so that equal steps in fraction
 * cover equal distances. Build must come first: it fills both lists, and PointAt then searches the
 * table for the sample holding a distance and converts that distance into a curve parameter.
 * Linear paths use one sample per segment, curves several.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {
namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 merely shape the bend.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

// The derivative of CatmullRom by t, so its length is the speed used for measuring. The two
// formulas must change together.
Vector3 CatmullRomTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                          float t) {
    return 0.5f * ((p2 - p0) + 2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t +
                   3.f * (3.f * p1 - p0 - 3.f * p2 + p3) * t * t);
}

// With start z 3 in Sidescroller2D, a waypoint (5, 2, 9) becomes (5, 2, 3).
Vector3 InPlane(Vector3 p, const Vector3& start, PathMode mode) {
    if (mode == PathMode::Sidescroller2D) p.z = start.z;
    if (mode == PathMode::TopDown2D) p.y = start.y;
    return p;
}

}  // namespace

void TweenPath::Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type,
                      PathMode mode, int resolution) {
    type_ = type;
    // Straight segments are measured exactly by their end points.
    samplesPerSegment_ = type == PathType::Linear ? 1 : std::max(1, resolution);
    nodes_.clear();
    nodes_.push_back(start);
    for (const Vector3& w : waypoints) nodes_.push_back(InPlane(w, start, mode));

    cumulative_.clear();
    cumulative_.push_back(0.f);
    const float step = 1.f / static_cast<float>(samplesPerSegment_);
    for (size_t s = 0; s < segmentCount(); ++s) {
        for (int i = 0; i < samplesPerSegment_; ++i) {
            const float from = static_cast<float>(i) * step;
            // Entry s * samplesPerSegment_ + i is the length up to sample i of segment s, an order
            // PointAt and NodeFraction rely on. The min guards against rounding past 1.
            cumulative_.push_back(cumulative_.back() + ArcLength(s, from, std::min(from + step, 1.f)));
        }
    }
}

// The ends are their own outer control points, so the curve starts and stops on them.
const Vector3& TweenPath::Before(size_t segment) const {
    return nodes_[segment == 0 ? 0 : segment - 1];
}
const Vector3& TweenPath::After(size_t segment) const {
    return nodes_[std::min(segment + 2, nodes_.size() - 1)];
}

Vector3 TweenPath::SegmentPoint(size_t segment, float t) const {
    const Vector3& a = nodes_[segment];
    const Vector3& b = nodes_[segment + 1];
    if (type_ == PathType::Linear) return a + (b - a) * t;
    return CatmullRom(Before(segment), a, b, After(segment), t);
}

Vector3 TweenPath::SegmentTangent(size_t segment, float t) const {
    const Vector3& a = nodes_[segment];
    const Vector3& b = nodes_[segment + 1];
    if (type_ == PathType::Linear) return b - a;
    return CatmullRomTangent(Before(segment), a, b, After(segment), t);
}

float TweenPath::ArcLength(size_t segment, float from, float to) const {
    if (type_ == PathType::Linear) return glm::length(nodes_[segment + 1] - nodes_[segment]) * (to - from);
    // Simpson's rule on the curve's speed.
    const float mid = (from + to) / 2;
    // At a constant speed v the weights add up to 6v, giving exactly v * (to - from).
    return (to - from) / 6 *
           (glm::length(SegmentTangent(segment, from)) + 4 * glm::length(SegmentTangent(segment, mid)) +
            glm::length(SegmentTangent(segment, to)));
}

// `distance` counts from `from`, not from the start of the path.
float TweenPath::ParameterAt(size_t segment, float from, float to, float guess, float distance) const {
    // Newton steps on the arc length from `from`: inside a sample where the curve turns,
    // the parameter does not move evenly with the distance.
    float t = guess;
    for (int i = 0; i < 3; ++i) {
        const float speed = glm::length(SegmentTangent(segment, t));
        // Where the curve nearly stands still, the division below would blow up.
        if (speed <= 1e-6f) break;
        t = std::clamp(t - (ArcLength(segment, from, t) - distance) / speed, from, to);
    }
    return t;
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (nodes_.empty()) return {0, 0, 0};
    if (segmentCount() == 0) return nodes_.front();
    const float total = length();
    if (total <= 0.f) return nodes_.back();
    const float distance = std::clamp(fraction, 0.f, 1.f) * total;
    // The sample interval [k, k + 1] holding the distance.
    const auto above = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // For lengths {0, 3, 7} and distance 5, upper_bound finds index 2, so k is 1 and `within` is
    // (5 - 3) / 4 = 0.5. At distance 7 it returns the end, and the clamp keeps k at 1.
    const size_t k =
        std::clamp<size_t>(static_cast<size_t>(above - cumulative_.begin()), 1, cumulative_.size() - 1) - 1;
    const float span = cumulative_[k + 1] - cumulative_[k];
    // Repeated waypoints give samples of zero length.
    const float within = span > 0.f ? std::clamp((distance - cumulative_[k]) / span, 0.f, 1.f) : 0.f;
    // With 10 samples per segment, k = 13 is segment 1 and sample 3, so `from` is 0.3.
    const size_t segment = std::min(k / static_cast<size_t>(samplesPerSegment_), segmentCount() - 1);
    const float step = 1.f / static_cast<float>(samplesPerSegment_);
    const float from = static_cast<float>(k - segment * static_cast<size_t>(samplesPerSegment_)) * step;
    const float to = std::min(from + step, 1.f);
    float t = from + within * step;
    if (type_ == PathType::CatmullRom) t = ParameterAt(segment, from, to, t, distance - cumulative_[k]);
    return SegmentPoint(segment, std::clamp(t, 0.f, 1.f));
}

// The fraction at which PointAt reaches node i: for lengths {0, 3, 7} on a linear path, node 1
// lies at 3/7. On a path without length the first node gives 0 and later ones 1.
float TweenPath::NodeFraction(size_t i) const {
    const float total = length();
    if (i >= nodes_.size() || total <= 0.f) return i == 0 ? 0.f : 1.f;
    return cumulative_[i * static_cast<size_t>(samplesPerSegment_)] / total;
}

}  // namespace engine
