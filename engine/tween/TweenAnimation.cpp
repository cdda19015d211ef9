/*
 * Runs one configured tween on a target object and remembers how that object looked before its
 * first play. Restart is the centre: it kills the running tween, captures or restores the rest
 * state, then has Build create the new tween and apply the settings. The rest state must exist
 * before Build, because a blink reads its visible alpha from it. Enabling, disabling and the
 * public controls all work through the same tween handle, which may go inert at any time.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenFactories.h"

namespace engine {

SL_REFLECT(TweenAnimation) {
    t.Field("animationType", &TweenAnimation::animationType);
    t.Field("duration", &TweenAnimation::duration);
    t.Field("delay", &TweenAnimation::delay);
    t.Field("ease", &TweenAnimation::ease);
    t.Field("loops", &TweenAnimation::loops);
    t.Field("loopType", &TweenAnimation::loopType);
    t.Field("endValue", &TweenAnimation::endValue);
    t.Field("endColor", &TweenAnimation::endColor);
    t.Field("endAlpha", &TweenAnimation::endAlpha);
    t.Field("isRelative", &TweenAnimation::isRelative);
    t.Field("isFrom", &TweenAnimation::isFrom);
    t.Field("autoPlay", &TweenAnimation::autoPlay);
    t.Field("autoKill", &TweenAnimation::autoKill);
    t.Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale);
    t.Field("blinkInterval", &TweenAnimation::blinkInterval);
    t.Field("vibrato", &TweenAnimation::vibrato);
    t.Field("target", &TweenAnimation::target);
    t.Method("Play", &TweenAnimation::Play);
    t.Method("Pause", &TweenAnimation::Pause);
    t.Method("Restart", &TweenAnimation::Restart);
    t.Method("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
    Kill();
    RestoreRest();
}

// A live tween is resumed where it stands. Once it has finished and been auto-killed the handle
// tests false, so Play begins again from the rest state.
void TweenAnimation::Play() {
    if (tween_) {
        tween_.Play();
        return;
    }
    Restart();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Kill() {
    tween_.Kill();
    tween_ = {};
}

// The rest state is captured once and kept for the component's lifetime. Restoring it before the
// new tween matters because the start value is read from the target: a relative move by 5 from 0
// would otherwise start its second play at 5 and head for 10.
void TweenAnimation::Restart() {
    Kill();
    GameObject* go = TargetObject();
    if (!go) return;
    if (hasRest_)
        RestoreRest();
    else
        CaptureRest(go);
    tween_ = Build(go);
}

// An assigned target that has become null is not replaced by this object; callers get null and do
// nothing.
GameObject* TweenAnimation::TargetObject() const {
    return target.wasAssigned() ? target.get() : gameObject();
}

bool TweenAnimation::TintsTarget() const {
    return animationType == TweenAnimationType::Color || animationType == TweenAnimationType::Fade ||
           animationType == TweenAnimationType::Blink;
}

Tintable* TweenAnimation::TargetTintable(GameObject* go) const {
    return go->GetComponent<Tintable>();
}

// Everything is saved whatever the animation type. Without a Tintable the saved tint keeps its
// default, and RestoreRest skips it.
void TweenAnimation::CaptureRest(GameObject* go) {
    const Transform* t = go->transform();
    rest_.localPosition = t->localPosition();
    rest_.localRotation = t->localRotation();
    rest_.localScale = t->localScale();
    if (const Tintable* tint = TargetTintable(go)) rest_.tint = tint->tint();
    hasRest_ = true;
}

void TweenAnimation::RestoreRest() const {
    GameObject* go = TargetObject();
    if (!hasRest_ || !go) return;
    Transform* t = go->transform();
    // Puts back just the property this type animates, leaving changes to the others alone. A world
    // Move is also undone through the local position, so the target returns to its place under its
    // parent.
    switch (animationType) {
        case TweenAnimationType::Move:
        case TweenAnimationType::LocalMove:
        case TweenAnimationType::PunchPosition:
        case TweenAnimationType::ShakePosition:
            return t->SetLocalPosition(rest_.localPosition);
        case TweenAnimationType::Scale:
        case TweenAnimationType::PunchScale:
        case TweenAnimationType::ShakeScale:
            return t->SetLocalScale(rest_.localScale);
        case TweenAnimationType::Rotate:
            return t->SetLocalRotation(rest_.localRotation);
        case TweenAnimationType::Color:
        case TweenAnimationType::Fade:
        case TweenAnimationType::Blink:
            if (Tintable* tint = TargetTintable(go)) tint->SetTint(rest_.tint);
            return;
    }
}

TweenHandle TweenAnimation::CreateBlink(Tintable* tintable) const {
    const float visible = rest_.tint.a;
    const float interval = std::max(blinkInterval, 0.01f);
    const float length = duration;
    // The tween runs linearly from 0 to duration over duration seconds, so t is elapsed seconds.
    // With an interval of 0.2, t = 0.3 gives step 1 (hidden) and t = 0.5 gives step 2 (visible).
    // The tint is read afresh so that colour changes made meanwhile survive; just the alpha is
    // replaced.
    auto show = [tintable, visible, interval, length](float t) {
        Color c = tintable->tint();
        const bool on = t >= length || static_cast<int>(t / interval) % 2 == 0;
        c.a = on ? visible : 0.f;
        tintable->SetTint(c);
    };
    return DoFloat([] { return 0.f; }, show, duration, duration)
        .SetEase(Ease::Linear)
        .SetTarget(dynamic_cast<Object*>(tintable));
}

// Build guarantees a non-null tint for the types that use one; the others ignore it.
TweenHandle TweenAnimation::Create(GameObject* go, Tintable* tint) const {
    Transform* t = go->transform();
    switch (animationType) {
        case TweenAnimationType::Move:
            return DoMove(t, endValue, duration);
        case TweenAnimationType::LocalMove:
            return DoLocalMove(t, endValue, duration);
        case TweenAnimationType::Scale:
            return DoScale(t, endValue, duration);
        case TweenAnimationType::Rotate:
            return DoRotate(t, endValue, duration);
        case TweenAnimationType::Color:
            return DoColor(tint, endColor, duration);
        case TweenAnimationType::Fade:
            return DoFade(tint, endAlpha, duration);
        case TweenAnimationType::PunchPosition:
            return DoPunchPosition(t, endValue, duration, vibrato);
        case TweenAnimationType::PunchScale:
            return DoPunchScale(t, endValue, duration, vibrato);
        case TweenAnimationType::ShakePosition:
            return DoShakePosition(t, duration, endValue, vibrato);
        case TweenAnimationType::ShakeScale:
            return DoShakeScale(t, duration, endValue, vibrato);
        case TweenAnimationType::Blink:
            return CreateBlink(tint);
    }
    return {};
}

TweenHandle TweenAnimation::Build(GameObject* go) const {
    Tintable* tint = TintsTarget() ? TargetTintable(go) : nullptr;
    if (TintsTarget() && !tint) {
        Log::Warning("TweenAnimation on '{}': '{}' has nothing to tint", name(), go->name());
        return {};
    }
    const TweenHandle h = Create(go, tint);
    // A blink needs its linear clock, as any other ease would make the intervals uneven.
    if (animationType != TweenAnimationType::Blink) h.SetEase(ease);
    h.SetLoops(loops, loopType).SetDelay(delay).SetUpdate(ignoreTimeScale).SetAutoKill(autoKill);
    if (!MovesTowardsAnEnd()) return h;
    h.SetRelative(isRelative);
    if (isFrom) h.From();
    return h;
}

// Blink is built on a value tween too, so without this test isFrom and isRelative would alter its
// clock.
bool TweenAnimation::MovesTowardsAnEnd() const {
    switch (animationType) {
        case TweenAnimationType::Move:
        case TweenAnimationType::LocalMove:
        case TweenAnimationType::Scale:
        case TweenAnimationType::Rotate:
        case TweenAnimationType::Color:
        case TweenAnimationType::Fade:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
