/*
 * Turns the public Do functions into tweens owned by the current TweenSystem. Each public function
 * picks a property and packs its end value, then hands over to a shared helper for value,
 * vibration or path tweens. The helper checks the target, obtains the system, creates and sets up
 * the tween, and returns a handle made of the system's serial and the tween's id. A failed check
 * gives a default handle, on which chained settings do nothing.
 */
#include "engine/tween/TweenFactories.h"

#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/VibrationTween.h"

namespace engine {
namespace {

// Callers receive an id instead of the tween pointer, so a handle kept after the tween has died
// can be detected rather than followed.
TweenHandle HandleOf(const TweenSystem& system, const Tween* tween) {
    return {system.serial(), tween->id()};
}

// The target is tested before the system is requested, so a null target is reported under the name
// of the public function that was called. Being a template, it serves both Transform and Tintable.
template <class T>
TweenSystem* SystemFor(const char* factory, const T* target) {
    if (!target) {
        Log::Warning("{}: no target; the tween is ignored", factory);
        return nullptr;
    }
    return TweenSystem::Require();
}

// Accepts a null system because DoFloat passes the result of Require straight in.
TweenHandle Value(TweenSystem* system, TweenTarget property, const Vector4& end, float duration) {
    if (!system) return {};
    auto* t = system->Create<Tweener>();
    t->Setup(std::move(property), end, duration);
    return HandleOf(*system, t);
}

TweenHandle OnTransform(const char* factory, Transform* target, TweenProperty property, const Vector4& end,
                        float duration) {
    TweenSystem* system = SystemFor(factory, target);
    // Value would cope with a null system, but leaving here also keeps ForTransform from being
    // given a null target.
    if (!system) return {};
    return Value(system, TweenTarget::ForTransform(target, property), end, duration);
}

TweenHandle OnTintable(const char* factory, Tintable* target, TweenProperty property, const Vector4& end,
                       float duration) {
    TweenSystem* system = SystemFor(factory, target);
    if (!system) return {};
    return Value(system, TweenTarget::ForTintable(target, property), end, duration);
}

// End values travel as four components whatever the property; a three-part value leaves w at 0.
Vector4 Vec(const Vector3& v) {
    return {v, 0.f};
}
// A single number travels in x, so an alpha of 0.5 becomes (0.5, 0, 0, 0).
Vector4 Scalar(float f) {
    return {f, 0.f, 0.f, 0.f};
}

TweenHandle Punch(const char* factory, Transform* target, TweenProperty property, const Vector3& punch,
                  float duration, int vibrato, float elasticity) {
    TweenSystem* system = SystemFor(factory, target);
    if (!system) return {};
    auto* t = system->Create<VibrationTween>();
    t->SetupPunch(TweenTarget::ForTransform(target, property), punch, duration, vibrato, elasticity);
    return HandleOf(*system, t);
}

// The strength comes after the duration here, as in the public shake functions, but before it in
// SetupShake.
TweenHandle Shake(const char* factory, Transform* target, TweenProperty property, float duration,
                  const Vector3& strength, int vibrato, bool fadeOut) {
    TweenSystem* system = SystemFor(factory, target);
    if (!system) return {};
    auto* t = system->Create<VibrationTween>();
    t->SetupShake(TweenTarget::ForTransform(target, property), strength, duration, vibrato, fadeOut);
    return HandleOf(*system, t);
}

TweenHandle Path(const char* factory, Transform* target, TweenProperty property,
                 const std::vector<Vector3>& points, float duration, PathType type, PathMode mode,
                 int resolution) {
    TweenSystem* system = SystemFor(factory, target);
    if (!system) return {};
    // An empty path is reported, yet the tween is still created and the caller gets a live handle.
    // A TweenPath built without waypoints holds just its start node and answers with that point
    // for any fraction.
    if (points.empty()) Log::Warning("{} on '{}': the path has no waypoints", factory, target->name());
    auto* t = system->Create<PathTween>();
    t->Setup(TweenTarget::ForTransform(target, property), points, duration, type, mode, resolution);
    return HandleOf(*system, t);
}

}  // namespace

// DoMove and DoLocalMove differ only in the property, which decides whether `end` is read as a
// world or a parent-relative position.
TweenHandle DoMove(Transform* target, const Vector3& end, float duration) {
    return OnTransform("DoMove", target, TweenProperty::Position, Vec(end), duration);
}

TweenHandle DoLocalMove(Transform* target, const Vector3& end, float duration) {
    return OnTransform("DoLocalMove", target, TweenProperty::LocalPosition, Vec(end), duration);
}

TweenHandle DoMoveX(Transform* target, float end, float duration) {
    return OnTransform("DoMoveX", target, TweenProperty::PositionX, Scalar(end), duration);
}

// The Y value also goes into the x slot of the vector; the property, not the slot, names the axis.
TweenHandle DoMoveY(Transform* target, float end, float duration) {
    return OnTransform("DoMoveY", target, TweenProperty::PositionY, Scalar(end), duration);
}

TweenHandle DoLocalMoveX(Transform* target, float end, float duration) {
    return OnTransform("DoLocalMoveX", target, TweenProperty::LocalPositionX, Scalar(end), duration);
}

TweenHandle DoLocalMoveY(Transform* target, float end, float duration) {
    return OnTransform("DoLocalMoveY", target, TweenProperty::LocalPositionY, Scalar(end), duration);
}

TweenHandle DoScale(Transform* target, const Vector3& end, float duration) {
    return OnTransform("DoScale", target, TweenProperty::LocalScale, Vec(end), duration);
}

// The one number fills all three axes, so 2 becomes (2, 2, 2).
TweenHandle DoScale(Transform* target, float end, float duration) {
    return OnTransform("DoScale", target, TweenProperty::LocalScale, Vec(Vector3(end)), duration);
}

// The angles are passed on as angles. As a quaternion, 360 degrees would be the same rotation as 0
// and a full relative turn would be lost.
TweenHandle DoRotate(Transform* target, const Vector3& endEuler, float duration) {
    return OnTransform("DoRotate", target, TweenProperty::Rotation, Vec(endEuler), duration);
}

// The end alpha is part of the value, so a colour tween moves the alpha as well. Running it
// together with DoFade on one target makes both write the alpha.
TweenHandle DoColor(Tintable* target, const Color& end, float duration) {
    return OnTintable("DoColor", target, TweenProperty::Color, {end.r, end.g, end.b, end.a}, duration);
}

TweenHandle DoFade(Tintable* target, float endAlpha, float duration) {
    return OnTintable("DoFade", target, TweenProperty::Alpha, Scalar(endAlpha), duration);
}

// Works on the local position, so a punch on a child is measured in its parent's space and follows
// the parent as it moves.
TweenHandle DoPunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
    return Punch("DoPunchPosition", target, TweenProperty::LocalPosition, punch, duration, vibrato,
                 elasticity);
}

TweenHandle DoPunchScale(Transform* target, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    return Punch("DoPunchScale", target, TweenProperty::LocalScale, punch, duration, vibrato, elasticity);
}

TweenHandle DoShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato,
                            bool fadeOut) {
    return Shake("DoShakePosition", target, TweenProperty::LocalPosition, duration, strength, vibrato,
                 fadeOut);
}

TweenHandle DoShakeScale(Transform* target, float duration, const Vector3& strength, int vibrato,
                         bool fadeOut) {
    return Shake("DoShakeScale", target, TweenProperty::LocalScale, duration, strength, vibrato, fadeOut);
}

// There is no target object to check here, so the setter is tested instead: calling an empty
// std::function throws. The getter and setter are moved into the tween, which then owns whatever
// they captured.
TweenHandle DoFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
    if (!setter) {
        Log::Warning("DoFloat: no setter; the tween is ignored");
        return {};
    }
    return Value(TweenSystem::Require(), TweenTarget::ForFloat(std::move(getter), std::move(setter)),
                 Scalar(end), duration);
}

// Waypoints are world positions here and parent-relative ones in DoLocalPath; nothing converts
// between the two.
TweenHandle DoPath(Transform* target, const std::vector<Vector3>& waypoints, float duration, PathType type,
                   PathMode mode, int resolution) {
    return Path("DoPath", target, TweenProperty::Position, waypoints, duration, type, mode, resolution);
}

TweenHandle DoLocalPath(Transform* target, const std::vector<Vector3>& waypoints, float duration,
                        PathType type, PathMode mode, int resolution) {
    return Path("DoLocalPath", target, TweenProperty::LocalPosition, waypoints, duration, type, mode,
                resolution);
}

// A sequence has no target of its own, so the system is the one requirement.
SequenceHandle CreateSequence() {
    TweenSystem* system = TweenSystem::Require();
    if (!system) return {};
    return SequenceHandle(HandleOf(*system, system->Create<Sequence>()));
}

}  // namespace engine
