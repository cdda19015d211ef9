#pragma once
// A tween of a position along a path that starts where the transform is when the tween
// starts and passes through every waypoint, at constant speed.

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTarget.h"

#include <vector>

namespace engine {

class PathTween final : public Tween {
public:
    static constexpr int kPoolKind = 2;
    PathTween() = default;

    // `property` is Position or LocalPosition. With SetRelative the waypoints are
    // offsets from the start.
    void Setup(TweenTarget property, const std::vector<Vector3>& waypoints, float duration, PathType type,
               PathMode mode, int resolution);

protected:
    void Capture() override;
    void Apply(float eased, int increment) override;
    float SpeedDistance() const override { return path_.length(); }
    bool PropertyAlive() const override { return property_.alive(); }
    void ResetState() override;

private:
    TweenTarget property_;
    std::vector<Vector3> waypoints_;
    PathType type_ = PathType::Linear;
    PathMode mode_ = PathMode::Full3D;
    int resolution_ = 10;
    TweenPath path_;
    bool captured_ = false;
};

}  // namespace engine
